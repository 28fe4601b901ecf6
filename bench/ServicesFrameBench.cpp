// What the services cost the frame loop, each against the same game frame without them:
// - 20 analytics posts held open by a collector on 127.0.0.1 against none in flight: the posts
//   run on the HTTP worker, so the two should match within noise;
// - the three seconds of one cleaning sequence against three idle seconds.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "BenchGame.h"
#include "care/WaterManager.h"
#include "growth/GrowModel.h"
#include "platform/net/HttpClient.h"
#include "services/analytics/GoogleAnalyticsService.h"
#include "support/LocalHttpServer.h"

namespace {

constexpr int POSTS = 20;
constexpr int SEQUENCE_FRAMES = 180;

void BM_FrameWithNoPosts(benchmark::State& state) {
    marlo::bench::BenchGame game("posts-none");
    for (auto _ : state)
        game.frame();
}
BENCHMARK(BM_FrameWithNoPosts)->Unit(benchmark::kMicrosecond);

void BM_FrameWith20PostsInFlight(benchmark::State& state) {
    marlo::test::LocalHttpServer collector;
    collector.hold();
    nlohmann::json config = {{"analytics_tracking_id", "UA-1-1"},
                             {"analytics_collector_url", collector.url("/collect")}};
    marlo::bench::BenchGame game("posts-20", config.dump());
    Brell::GoogleAnalyticsForApps& ga = *Brell::GoogleAnalyticsService::Instance().m_ga;
    ga.REQUEST_TIMEOUT_MS = 600'000;
    // The boot's own three posts are held too; top up to twenty.
    for (size_t i = game.ctx().http().inFlight(); i < POSTS; ++i)
        ga.TrackEvent("bench", "label", "action", static_cast<int>(i));
    while (collector.heldCount() < POSTS)
        game.frame();
    for (auto _ : state)
        game.frame();
    state.counters["in_flight"] = static_cast<double>(game.ctx().http().inFlight());
}
BENCHMARK(BM_FrameWith20PostsInFlight)->Unit(benchmark::kMicrosecond);

void BM_ThreeIdleSeconds(benchmark::State& state) {
    marlo::bench::BenchGame game("idle");
    for (auto _ : state)
        for (int i = 0; i < SEQUENCE_FRAMES; ++i)
            game.frame();
}
BENCHMARK(BM_ThreeIdleSeconds)->Unit(benchmark::kMillisecond);

void BM_OneCleaningSequence(benchmark::State& state) {
    marlo::bench::BenchGame game("cleaning");
    auto* water = game.ctx().scene().findOf<WaterManager>();
    auto* grow = game.ctx().scene().findOf<GrowModel>();
    for (auto _ : state) {
        // Dirty water each time, so every sequence pays and tells the ticker.
        grow->attachClaeness(30 - grow->param.cleaness);
        water->execClean();
        for (int i = 0; i < SEQUENCE_FRAMES; ++i)
            game.frame();
    }
}
BENCHMARK(BM_OneCleaningSequence)->Unit(benchmark::kMillisecond);

}  // namespace
