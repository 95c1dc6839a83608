#include <benchmark/benchmark.h>

#include "engine/assets/bundle.h"
#include "engine/core/files.h"
#include "engine/core/paths.h"
#include "engine/core/temporary_folder.h"
#include "platform/delivery/bundle_cache.h"

namespace {

/// Opening a cache that holds the built grounds' bundle, which checks each file's digest before it
/// is mounted: the cost that every start pays.
void OpenGroundsCache(benchmark::State& state) {
    const std::filesystem::path served = engine::paths::Content() / "served/bundles";
    const auto text = engine::files::Read(served / engine::kCatalogueFileName);
    const auto catalogue = engine::Catalogue::Parse(text.value_or(""));
    if (!catalogue || catalogue->bundles.empty()) return state.SkipWithError("no built bundles");
    const engine::TemporaryFolder cache;
    {
        platform::BundleCache first(cache.path);
        first.Adopt(*catalogue);
        for (const engine::BundleInfo& bundle : catalogue->bundles) {
            first.Add(bundle, engine::files::Read(served / bundle.FileName()).value());
        }
    }
    for ([[maybe_unused]] auto run : state) {
        platform::BundleCache opened(cache.path);
        benchmark::DoNotOptimize(opened.Open());
        if (!opened.Has(catalogue->bundles.front())) return state.SkipWithError("not mounted");
    }
}
BENCHMARK(OpenGroundsCache)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
