/*
 * Stands in for a phone's services by queueing answers and writing analytics to a local journal.
 * Requests put a closure into a queue, and Pump runs it later, so a caller is never called back
 * from inside its own request. A received link waits in the same object until Pump finds a
 * subscriber. The journal is rotated only at construction, so it can outgrow its limit during a
 * run.
 */
#include "platform/device/app_services.h"

#include <filesystem>

#include "engine/core/clock.h"
#include "engine/core/json_records.h"
#include "platform/storage/data_files.h"
#include "protocol/url.h"

namespace platform {
namespace {

namespace json = engine::json;

constexpr std::uintmax_t kLargestJournal = 1 << 20;
constexpr const char* kTargetField = "link";

/// Keeps the journal and one before it.
void RotateJournal() {
    const std::filesystem::path journal = DataFiles::Path(AppServices::kAnalyticsFile);
    std::error_code error;
    // A missing journal sets the error and nothing happens. A journal of exactly 1,048,576 bytes
    // stays; one byte more moves it to ".old", replacing the one there.
    if (const auto size = file_size(journal, error); !error && size > kLargestJournal) {
        rename(journal, std::filesystem::path(journal) += ".old", error);
    }
}

// Undoes LongLink: the query "link=shop&app=x" gives "shop". A link with no query, or with no such
// field, is taken as the bare target.
std::string TargetOf(const std::string& link) {
    const std::size_t query = link.find('?');
    if (query == std::string::npos) return link;
    for (const auto& [name, value] : protocol::DecodeForm(link.substr(query + 1))) {
        if (name == kTargetField) return value;
    }
    return link;
}

}  // namespace

AppServices::AppServices(std::string link) : pendingLink(std::move(link)) {
    RotateJournal();
}

void AppServices::CheckDependencies(std::function<void(int)> done) {
    answers.push_back([done = std::move(done)] { done(kAvailable); });
}

void AppServices::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    json::Value entry = json::Object{{"time", json::ToValue(engine::Time::Utc())}, {"event", name}};
    // Stays null without parameters, and the record then has no "parameters" field at all.
    json::Value values;
    for (const auto& [key, value] : parameters) {
        values.Set(key, std::visit([](const auto& held) { return json::Value(held); }, value));
    }
    if (!values.IsNull()) entry.Set("parameters", std::move(values));
    DataFiles::Append(kAnalyticsFile, entry.Dump() + '\n');
}

std::string AppServices::LongLink(std::string_view domain, std::string_view target,
                                  std::string_view appIdentifier, std::string_view fallbackUrl) {
    const std::string query = protocol::EncodeForm({{kTargetField, std::string(target)},
                                                    {"app", std::string(appIdentifier)},
                                                    {"fallback", std::string(fallbackUrl)}});
    return fmt::format("{}{}?{}", domain, domain.ends_with('/') ? "" : "/", query);
}

void AppServices::RequestPushToken(std::function<void(const std::string&)> done) {
    answers.push_back([done = std::move(done)] { done(""); });
}

void AppServices::Pump() {
    // The queue is emptied before the answers run, so a request made by an answer waits for the
    // next Pump and does not change the list being walked.
    for (const auto& answer : std::exchange(answers, {})) {
        engine::errors::Guard("service callback", answer);
    }
    // Comes after the answers, so a subscriber added by one of them gets the link in this same
    // Pump. The link is cleared before it is raised, so a handler may store another.
    if (!pendingLink.empty() && linkReceived.HasSubscribers()) {
        linkReceived.Raise(TargetOf(std::exchange(pendingLink, {})));
    }
}

}  // namespace platform
