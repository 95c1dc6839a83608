#pragma once

#include "engine/scene/objects.h"
#include "game/prelude.h"

namespace game {

/// Replaces the children of a list with that many fresh copies of a row.
template <class Row>
std::vector<Ref<Row>> RebuildRows(const Ref<Node>& list, const Ref<Row>& prefab, size_t count) {
    for (const Ref<Node>& old : list->Children()) DestroyNow(old);
    std::vector<Ref<Row>> rows(count);
    for (Ref<Row>& row : rows) row = Instantiate(prefab, list);
    return rows;
}

}  // namespace game
