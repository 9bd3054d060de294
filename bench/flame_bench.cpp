#include <benchmark/benchmark.h>

#include <vector>

#include "about/logic/flame.h"

namespace {

class QuietHost : public flame::FlameHost {
public:
    void stopTimer() override {}
    bool startTimer(unsigned) override { return true; }
    void paint() override {}
};

// A flame that has burnt long enough to fill the map as it looks in use.
void warmUp(flame::FlameModel& model) {
    for (int i = 0; i < 200; ++i) {
        model.tick();
    }
}

}  // namespace

// One timer tick: seed the bottom row, then one pass over the map and image.
static void BM_FlameTick(benchmark::State& state) {
    QuietHost host;
    flame::FlameModel model(host, 1);
    warmUp(model);
    for (auto _ : state) {
        model.tick();
        benchmark::DoNotOptimize(model.pixels().data());
    }
}
BENCHMARK(BM_FlameTick);

// The palette indexes of one frame of the About box's flame (314 x 196).
static void BM_FlameComposeIndices(benchmark::State& state) {
    QuietHost host;
    flame::FlameModel model(host, 1);
    warmUp(model);
    std::vector<std::uint8_t> frame(flame::kImageWidth * flame::kImageHeight);
    for (auto _ : state) {
        model.composeIndices(314, 196, frame.data(), flame::kImageWidth);
        benchmark::DoNotOptimize(frame.data());
    }
}
BENCHMARK(BM_FlameComposeIndices);

// A whole frame in colour with a title-sized picture, a third of it opaque.
static void BM_FlameComposeRgb(benchmark::State& state) {
    QuietHost host;
    flame::FlameModel model(host, 1);
    model.setFireColor(TFireColor::FireBlue);
    warmUp(model);
    flame::Picture picture{315, 195, std::vector<std::uint32_t>(315 * 195, 0xff000000u)};
    for (std::size_t i = 0; i < picture.pixels.size(); i += 3) {
        picture.pixels[i] = 0xffff2010u;
    }
    std::vector<std::uint32_t> frame(flame::kImageWidth * flame::kImageHeight);
    for (auto _ : state) {
        model.composeRgb(314, 196, picture, frame.data());
        benchmark::DoNotOptimize(frame.data());
    }
}
BENCHMARK(BM_FlameComposeRgb);
