#pragma once

#include <QtGlobal>

namespace access_reader {

// Jet and ACE files keep every number with its least significant byte first.
inline quint32 le32(const unsigned char* p)
{
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

inline unsigned le16(const unsigned char* p) { return unsigned(p[0]) | unsigned(p[1]) << 8; }

} // namespace access_reader
