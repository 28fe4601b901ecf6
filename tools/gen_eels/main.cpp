// Draws the garden eels' frames: gen_eels SPRITE_DIR PICTURE_DIR writes SPRITE_DIR/<kind>NN.svg
// for the twelve heights of each kind, and the decoration picture of each kind (its eel
// standing tall) into PICTURE_DIR.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "EelPicture.h"

namespace {

bool write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

std::string twoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: gen_eels SPRITE_DIR PICTURE_DIR\n");
        return 2;
    }
    std::filesystem::path sprites = argv[1], pictures = argv[2];
    std::error_code ec;
    std::filesystem::create_directories(sprites, ec);
    std::filesystem::create_directories(pictures, ec);
    const std::pair<gen_eels::EelStyle, const char*> kinds[] = {
        {gen_eels::EelStyle::yellow(), "anago_yellow"}, {gen_eels::EelStyle::goma(), "anago_goma"}};
    for (const auto& [style, picture] : kinds) {
        for (int frame = 1; frame <= gen_eels::EelPicture::FRAMES; ++frame) {
            if (!write(sprites / (style.name + twoDigits(frame) + ".svg"),
                       gen_eels::EelPicture::svg(style, frame)))
                return 1;
        }
        if (!write(pictures / (std::string(picture) + ".svg"), gen_eels::EelPicture::svg(style, 9))) return 1;
    }
    return 0;
}
