#pragma once

#include <gtest/gtest.h>

#include "engine/core/errors.h"
#include "engine/scene/objects.h"
#include "engine/scene/world.h"

/// A test with a fresh world on a stepped clock. It fails if the engine caught any error.
class WorldTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 64;

    WorldTest() { engine::errors::Reset(); }
    void TearDown() override { EXPECT_EQ(engine::errors::Count(), 0) << engine::errors::Last(); }

    /// Adds and wakes the nodes of a scene text, given without its `<Scene>` element.
    void Build(const std::string& nodes) { world.AddScene("<Scene>" + nodes + "</Scene>"); }

    template <class T>
    static engine::Ref<T> The() {
        return engine::FindByType<T>(engine::Inactive::Include);
    }
    static engine::Ref<engine::Node> NodeAt(std::string_view path) {
        return engine::FindNode(path, engine::Inactive::Include);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(kFrame);
    }
    /// Real seconds.
    void RunFor(float seconds) { Step(engine::math::CeilToInt(seconds / kFrame)); }
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float limitSeconds = 30) {
        for (float spent = 0; !condition() && spent < limitSeconds; spent += kFrame) Step();
        return condition();
    }

    /// For a test that provokes errors: how many were caught. They then no longer fail it.
    static int TakeErrors() {
        const int count = engine::errors::Count();
        engine::errors::Reset();
        return count;
    }

    engine::World world;
};
