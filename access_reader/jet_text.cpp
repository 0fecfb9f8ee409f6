#include "jet_text.h"

#include "little_endian.h"

namespace access_reader {

namespace {

// Windows-1252 bytes 0x80 to 0x9f. The five bytes the code page leaves open map to the C1
// control of the same number, as Windows itself reads them, so no byte is lost.
constexpr char16_t kCp1252High[32] = {
    0x20ac, 0x0081, 0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008d, 0x017d, 0x008f, 0x0090, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022,
    0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0x009d, 0x017e, 0x0178};

// A high surrogate without its low one, or a low one alone, is no character: it would reach
// the entry file as "?", indistinguishable from a real question mark. It becomes U+FFFD,
// and the count of such places is kept so that the change can be told.
void replaceLoneSurrogates(QString& text, qint64& replaced)
{
    QChar* c = text.data();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (!c[i].isSurrogate()) {
            continue;
        }
        if (c[i].isHighSurrogate() && i + 1 < n && c[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        c[i] = QChar::ReplacementCharacter;
        ++replaced;
    }
}

// Jet 4 text: UTF-16LE, or, after the mark FF FE, runs of one byte per code unit (below
// U+0100) and runs of two, each 00 byte switching between them.
QString decodeJet4Units(const unsigned char* p, qsizetype n)
{
    QString out;
    if (n >= 2 && p[0] == 0xff && p[1] == 0xfe) {
        out.reserve(n);
        bool compressed = true;
        for (qsizetype i = 2; i < n;) {
            if (p[i] == 0) {
                compressed = !compressed;
                ++i;
            } else if (compressed) {
                out.append(QChar(char16_t(p[i])));
                ++i;
            } else if (i + 1 < n) {
                out.append(QChar(char16_t(le16(p + i))));
                i += 2;
            } else {
                break;
            }
        }
        return out;
    }
    out.resize(n / 2);
    for (qsizetype i = 0; i < n / 2; ++i) {
        out[i] = QChar(char16_t(le16(p + 2 * i)));
    }
    return out;
}

QString decodeCp1252(const unsigned char* p, qsizetype n)
{
    QString out(n, Qt::Uninitialized);
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned char c = p[i];
        out[i] = QChar(c >= 0x80 && c < 0xa0 ? kCp1252High[c - 0x80] : char16_t(c));
    }
    return out;
}

} // namespace

JetText::~JetText()
{
    if (m_codePage != iconv_t(-1)) {
        iconv_close(m_codePage);
    }
}

bool JetText::useJet3(unsigned codePage)
{
    m_jet3 = true;
    if (codePage != 0 && codePage != 1252) {
        m_codePage = iconv_open("UTF-16LE", QByteArray("CP" + QByteArray::number(codePage)));
    }
    return codePage == 0 || codePage == 1252 || m_codePage != iconv_t(-1);
}

bool JetText::decode(const unsigned char* p, qsizetype n, QString& out)
{
    if (!m_jet3) {
        out = decodeJet4Units(p, n);
        replaceLoneSurrogates(out, m_replaced);
        return true;
    }
    if (m_codePage == iconv_t(-1)) {
        out = decodeCp1252(p, n);
        return true;
    }
    iconv(m_codePage, nullptr, nullptr, nullptr, nullptr);
    QByteArray utf16(n * 4 + 4, Qt::Uninitialized);
    char* in = reinterpret_cast<char*>(const_cast<unsigned char*>(p));
    size_t inLeft = size_t(n);
    char* outPtr = utf16.data();
    size_t outLeft = size_t(utf16.size());
    if (iconv(m_codePage, &in, &inLeft, &outPtr, &outLeft) == size_t(-1)) {
        return false;
    }
    const qsizetype units = (utf16.size() - qsizetype(outLeft)) / 2;
    out = decodeJet4Units(reinterpret_cast<const unsigned char*>(utf16.constData()), units * 2);
    return true;
}

} // namespace access_reader
