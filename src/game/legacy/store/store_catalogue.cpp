/*
 * Reads the built-in store data from named XML resources into records. Both loaders share one
 * template, which hands the parser an empty text when the resource gives none.
 */
#include "game/legacy/store/store_catalogue.h"

#include "engine/assets/resources.h"
#include "engine/core/xml_records.h"
#include "engine/render/sprite.h"

namespace game::data_creators {
namespace {

template <class Record>
Record ReadResource(std::string_view name) {
    return xml::Read<Record>(xml::Parse(resources::ReadText(name).value_or(""), name));
}

}  // namespace

StoreDataCreator StoreDataCreator::Load(std::string_view name) {
    return ReadResource<StoreDataCreator>(name);
}

CashForCardData CashForCardData::Load() {
    return ReadResource<CashForCardData>("Store/CashForCard");
}

}  // namespace game::data_creators
