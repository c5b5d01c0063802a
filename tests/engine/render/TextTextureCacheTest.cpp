#include "engine/render/TextTextureCache.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The cache never looks inside the texture, so empty handles stand in for rendered lines.
TextTexture Line(int width) { return {nullptr, {width, 10}}; }

TEST(TextTextureCacheTest, DropsTheLeastRecentlyUsedLine) {
    TextTextureCache cache(2);
    cache.Store("a", Line(1));
    cache.Store("b", Line(2));
    ASSERT_NE(cache.Find("a"), nullptr);  // "b" is now the oldest
    cache.Store("c", Line(3));

    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_EQ(cache.Find("b"), nullptr);
    ASSERT_NE(cache.Find("a"), nullptr);
    EXPECT_EQ(cache.Find("a")->size.width, 1);
    EXPECT_EQ(cache.Find("c")->size.width, 3);
}

TEST(TextTextureCacheTest, StoringAnExistingKeyReplacesIt) {
    TextTextureCache cache(2);
    cache.Store("a", Line(1));
    cache.Store("a", Line(5));
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_EQ(cache.Find("a")->size.width, 5);
}

}  // namespace
}  // namespace engine
