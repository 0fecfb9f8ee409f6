#pragma once

#include <QString>
#include <iconv.h>

namespace access_reader {

// The text of one Access file, decoded by the reader itself rather than by libmdb: Jet 3 text
// in the file's code page, Jet 4 and ACE text as UTF-16LE, compressed or not, surrogate pairs
// included. Half a UTF-16 pair is no character: it is read as U+FFFD, and counted.
class JetText {
public:
    JetText() = default;
    ~JetText();
    JetText(const JetText&) = delete;
    JetText& operator=(const JetText&) = delete;

    // From now on the text is Jet 3 text in code page `codePage`; 0 and 1252 both mean
    // Windows-1252. False where this system cannot convert that code page.
    bool useJet3(unsigned codePage);
    // False where the bytes are no text in the file's code page.
    bool decode(const unsigned char* p, qsizetype n, QString& out);

    // Half UTF-16 pairs read as U+FFFD since the count was last cleared.
    qint64 replaced() const { return m_replaced; }
    void clearReplaced() { m_replaced = 0; }

private:
    bool m_jet3 = false;
    iconv_t m_codePage = iconv_t(-1); // a Jet 3 code page other than 1252
    qint64 m_replaced = 0;
};

} // namespace access_reader
