#include "program_icon.h"

QIcon ProgramIcon()
{
    // Decoding the pictures is not free, and every window asks for the icon.
    static const QIcon icon = [] {
        QIcon built;
        for (int size : {16, 24, 32, 48, 64, 128, 256}) {
            built.addFile(QStringLiteral(":/icons/tovrel95-%1.png").arg(size), QSize(size, size));
        }
        return built;
    }();
    return icon;
}
