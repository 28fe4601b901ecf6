#include <gtest/gtest.h>

#include "platform/sdl/RendererChoice.h"

namespace {

// Drivers that draw on the CPU get SDL's software renderer; real GPUs keep the accelerated one,
// even when their driver is built on LLVM.
TEST(RendererChoice, SoftwareRasterisersAreKnownByTheirNames) {
    struct Case {
        const char* name;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa X11 swrast", true},
        {"Software Rasterizer", true},
        {"SwiftShader Device (Subzero)", true},
        {"Microsoft Basic Render Driver", true},
        {"GDI Generic", true},
        {"Apple Software Renderer", true},
        {"LLVMPIPE", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"virgl (Mesa)", false},
        {"Apple M1", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::RendererChoice::isSoftwareRasteriser(c.name), c.software) << c.name;
}

}  // namespace
