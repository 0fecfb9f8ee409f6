#pragma once

#include <cstddef>

// A picture of the program's icon decoded when the program is built: premultiplied 32-bit
// ARGB pixels as a window's picture holds them in memory (QImage::Format_ARGB32_Premultiplied),
// row by row without padding, and the colour space its file names, as an ICC profile.
struct IconPixels {
    int side;
    const unsigned char* pixels;
    const char* colorSpace;
    int colorSpaceSize;
};

// The pictures a title bar is offered, made by icon_pixels_tool from the shipped PNG files
// (resources/CMakeLists.txt names them).
extern const IconPixels kIconPixels[];
extern const std::size_t kIconPixelsCount;
