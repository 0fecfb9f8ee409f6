// Run while the program is built: decodes the icon's PNG files into the pixels a window
// holds (icon_pixels.h), written out as a C++ source file, so that showing a window does not
// decode a PNG file first. Under X11 every window hands the window manager its icon in each
// size it offers before it is first drawn, and decoding those pictures was a good part of
// a start's work.
//
//     icon_pixels_tool <out.cpp> <picture.png>...

#include <QColorSpace>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: icon_pixels_tool <out.cpp> <picture.png>...\n");
        return 2;
    }
    QByteArray out = "// Made by icon_pixels_tool from the icon's PNG files while the program was "
                     "built.\n#include \"icon_pixels.h\"\n\nnamespace {\n";
    QByteArray table;
    for (int i = 2; i < argc; ++i) {
        QImageReader reader(QFile::decodeName(argv[i]), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (image.isNull() || image.width() != image.height()) {
            std::fprintf(stderr, "icon_pixels_tool: %s is not a square picture: %s\n", argv[i],
                         qPrintable(reader.errorString()));
            return 1;
        }
        const QByteArray name = "side" + QByteArray::number(image.width());
        out += "alignas(4) const unsigned char " + name + "[] = {";
        for (int y = 0; y < image.height(); ++y) {
            const uchar* line = image.constScanLine(y);
            for (qsizetype x = 0; x < qsizetype(image.width()) * 4; ++x) {
                out += (x % 16 == 0 ? "\n    " : " ") + QByteArray::number(line[x]) + ',';
            }
        }
        out += "\n};\n";
        // The colour space goes with the picture, as it does with a picture read from the file.
        const QByteArray profile = image.colorSpace().iccProfile();
        out += "const char " + name + "ColorSpace[] = {";
        for (qsizetype b = 0; b < profile.size(); ++b) {
            out += (b % 16 == 0 ? "\n    " : " ") + QByteArray::number(int(profile[b])) + ',';
        }
        out += "\n    0};\n";
        table += "    {" + QByteArray::number(image.width()) + ", " + name + ", " + name +
                 "ColorSpace, " + QByteArray::number(profile.size()) + "},\n";
    }
    out += "} // namespace\n\nextern const IconPixels kIconPixels[] = {\n" + table + "};\n";
    out += "extern const std::size_t kIconPixelsCount = " + QByteArray::number(argc - 2) + ";\n";
    QFile file(QFile::decodeName(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(out) != out.size()) {
        std::fprintf(stderr, "icon_pixels_tool: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
