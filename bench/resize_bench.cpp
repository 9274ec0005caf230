// Microbenchmarks of the "Same size" steps on one photo-like 12-megapixel
// JPEG: decoding, each resampler pass, and encoding the result.
//   resize_bench PATH/TO/photo.jpg [benchmark flags]
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "imaging/jpeg_codec.h"
#include "imaging/resampler.h"

namespace {

std::string g_source;

void Decode(benchmark::State& state) {
    for (auto _ : state) {
        tolvane::Bitmap bitmap;
        tolvane::DecodeJpegFile(g_source, bitmap);
        benchmark::DoNotOptimize(bitmap.Row(0));
    }
}

// Arguments: the filter (1 Lanczos-3, 0 tent), and 1 for the best
// instruction set this processor has or 0 for the baseline.
void Resample(benchmark::State& state) {
    tolvane::Bitmap source;
    tolvane::DecodeJpegFile(g_source, source);
    const auto filter = static_cast<std::uint8_t>(state.range(0));
    const auto levels = tolvane::AvailableResamplerSimd();
    tolvane::UseResamplerSimd(state.range(1) ? levels.back() : levels.front());
    for (auto _ : state) {
        tolvane::Bitmap destination;
        tolvane::ResampleBitmap(&source, &destination, 600, 800, filter);
        benchmark::DoNotOptimize(destination.Row(0));
    }
    tolvane::UseResamplerSimd(levels.back());
}

void Encode(benchmark::State& state) {
    tolvane::Bitmap source, small;
    tolvane::DecodeJpegFile(g_source, source);
    tolvane::ResampleBitmap(&source, &small, 600, 800, 1);
    const std::string out = "/tmp/tolvane-bench-encode.jpg";
    for (auto _ : state) tolvane::EncodeJpegFile(small, out, 100);
    std::remove(out.c_str());
}

}  // namespace

BENCHMARK(Decode)->Unit(benchmark::kMillisecond);
BENCHMARK(Resample)->ArgsProduct({{1, 0}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(Encode)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: resize_bench PHOTO.jpg [benchmark flags]\n");
        return 2;
    }
    g_source = argv[1];
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
