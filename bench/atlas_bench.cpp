// The atlas is painted once at start-up, before the first frame: every emoji rasterised from
// the colour font, every procedural sprite drawn, then all of it shelf-packed into pages.

#include <benchmark/benchmark.h>

#include <memory>

#include "platform/art_catalog.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sprite_atlas.h"

namespace {

void BM_PaintAtlasWithEmoji(benchmark::State& state) {
  std::unique_ptr<platform::GlyphRasterizer> rasterizer = platform::sdl::CreateGlyphRasterizer();
  if (!rasterizer) {
    state.SkipWithError("no glyph rasterizer");
    return;
  }
  for (auto _ : state) {
    platform::SpriteAtlas atlas;
    platform::PaintDefaultArt(atlas, rasterizer.get());
    atlas.Pack();
    benchmark::DoNotOptimize(atlas.pageCount());
  }
}
BENCHMARK(BM_PaintAtlasWithEmoji)->Unit(benchmark::kMillisecond);

// The procedural half alone (emoji become flat placeholder discs).
void BM_PaintAtlasShapesOnly(benchmark::State& state) {
  for (auto _ : state) {
    platform::SpriteAtlas atlas;
    platform::PaintDefaultArt(atlas, nullptr);
    atlas.Pack();
    benchmark::DoNotOptimize(atlas.pageCount());
  }
}
BENCHMARK(BM_PaintAtlasShapesOnly)->Unit(benchmark::kMillisecond);

}  // namespace
