// Run while the program is built: writes the menu entry and the AppStream metainfo with
// their words in every language whose catalogue translates them, from the same catalogues
// the programs read, so that the menu and software centres speak the desktop's language.
//
//     desktop_words_tool desktop <in.desktop> <out.desktop> <tovrel95_xx.qm>...
//     desktop_words_tool metainfo <in.xml> <out.xml> <tovrel95_xx.qm>...
//
// Every English text of the templates that is translated must be one of the messages below,
// word for word (in the metainfo with its line breaks and indents made single blanks): a
// text changed in a template and not here stops the build, rather than go untranslated.

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTranslator>
#include <cstdio>
#include <vector>

namespace {

struct Words {
    const char* context;
    const char* english;
};

const Words kWords[] = {
    {"DesktopEntry", QT_TRANSLATE_NOOP("DesktopEntry", "Tovrel 95")},
    {"DesktopEntry", QT_TRANSLATE_NOOP("DesktopEntry", "E-mail Stock Texts")},
    {"DesktopEntry",
     QT_TRANSLATE_NOOP("DesktopEntry",
                       "Keep your stock texts for e-mail and copy one with a double-click")},
    //: Words the desktop's menu search finds the program by: each ends in a semicolon, and
    //: none holds one. English ones may stay beside yours.
    {"DesktopEntry", QT_TRANSLATE_NOOP("DesktopEntry", "e-mail;email;mail;text;template;"
                                                       "snippet;signature;clipboard;")},
    {"AppStream", QT_TRANSLATE_NOOP("AppStream", "Stock texts for e-mail, one double-click away")},
    {"AppStream",
     QT_TRANSLATE_NOOP("AppStream",
                       "Tovrel 95 keeps the texts you write again and again in your e-mail: "
                       "greetings, standard answers, signatures, directions. Its main window "
                       "lists their names; double-click one, or select it and press Enter, and "
                       "its text is on the clipboard, ready to paste into a message in any mail "
                       "program.")},
    {"AppStream",
     QT_TRANSLATE_NOOP("AppStream",
                       "A second window maintains the collection: select an entry to change its "
                       "name and text, add a new one, store your changes or remove an entry, "
                       "with Cut, Copy and Paste for both fields.")},
    {"AppStream", QT_TRANSLATE_NOOP("AppStream", "No settings and no account: the entries live "
                                                 "in one SQLite file, email.mdb")},
    {"AppStream", QT_TRANSLATE_NOOP("AppStream", "Started from the desktop's menu, it works in a "
                                                 "data folder of your own")},
    {"AppStream", QT_TRANSLATE_NOOP("AppStream", "Type a part of a name to narrow the list to "
                                                 "the entries that contain it")},
    {"AppStream", QT_TRANSLATE_NOOP("AppStream", "Entries kept in a Microsoft Access file are "
                                                 "converted or imported, every character exact")},
    {"AppStream", QT_TRANSLATE_NOOP("AppStream", "F1 opens its help in every window")},
};

struct Catalogue {
    QString language; // tovrel95_pt_BR.qm: pt_BR
    QTranslator* translator;
};

// The translation of `english`, or an empty string where the catalogue has none; false when
// `english` is none of the messages above.
bool translated(const Catalogue& catalogue, const char* context, const QString& english,
                QString& said)
{
    for (const Words& words : kWords) {
        if (qstrcmp(words.context, context) == 0 && english == QString::fromUtf8(words.english)) {
            said = catalogue.translator->translate(context, words.english);
            if (said == english) {
                said.clear();
            }
            return true;
        }
    }
    return false;
}

bool unknown(const char* context, const QString& english)
{
    std::fprintf(stderr, "desktop_words_tool: \"%s\" is not among the %s messages\n",
                 qPrintable(english), context);
    return false;
}

// Name, GenericName, Comment and Keywords each get a line a language after their own.
bool desktopEntry(const QString& in, const std::vector<Catalogue>& catalogues, QString& out)
{
    static const QRegularExpression key(
        QStringLiteral("^(Name|GenericName|Comment|Keywords)=(.*)$"));
    for (const QString& line : in.split(u'\n')) {
        out += line + u'\n';
        const QRegularExpressionMatch match = key.match(line);
        if (!match.hasMatch()) {
            continue;
        }
        for (const Catalogue& catalogue : catalogues) {
            QString said;
            if (!translated(catalogue, "DesktopEntry", match.captured(2), said)) {
                return unknown("DesktopEntry", match.captured(2));
            }
            // A value is one line; the format takes these escapes for what a line cannot hold.
            said.replace(u'\\', QStringLiteral("\\\\")).replace(u'\n', QStringLiteral("\\n"));
            if (!said.isEmpty()) {
                out +=
                    QStringLiteral("%1[%2]=%3\n").arg(match.captured(1), catalogue.language, said);
            }
        }
    }
    out.chop(1);
    return true;
}

QString xmlEscaped(QString text)
{
    return text.replace(u'&', QStringLiteral("&amp;"))
        .replace(u'<', QStringLiteral("&lt;"))
        .replace(u'>', QStringLiteral("&gt;"));
}

QString xmlUnescaped(QString text)
{
    return text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// The summary and each paragraph and list item of the application's description (not a
// release's) get an element a language after their own, marked with xml:lang.
bool metainfo(const QString& in, const std::vector<Catalogue>& catalogues, QString& out)
{
    static const QRegularExpression element(QStringLiteral("([ \\t]*)<(summary|p|li)>(.*?)</\\2>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    const qsizetype releases = in.indexOf(QStringLiteral("<releases>"));
    qsizetype at = 0;
    for (auto it = element.globalMatch(in); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (releases >= 0 && match.capturedStart() > releases) {
            break;
        }
        out += in.mid(at, match.capturedEnd() - at);
        at = match.capturedEnd();
        const QString english = xmlUnescaped(match.captured(3).simplified());
        for (const Catalogue& catalogue : catalogues) {
            QString said;
            if (!translated(catalogue, "AppStream", english, said)) {
                return unknown("AppStream", english);
            }
            if (!said.isEmpty()) {
                out += QStringLiteral("\n%1<%2 xml:lang=\"%3\">%4</%2>")
                           .arg(match.captured(1), match.captured(2), catalogue.language,
                                xmlEscaped(said));
            }
        }
    }
    out += in.mid(at);
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 4 || (arguments.at(1) != QLatin1String("desktop") &&
                                 arguments.at(1) != QLatin1String("metainfo"))) {
        std::fprintf(stderr, "usage: desktop_words_tool desktop|metainfo <in> <out> <qm>...\n");
        return 2;
    }
    std::vector<Catalogue> catalogues;
    for (const QString& path : arguments.mid(4)) {
        auto* translator = new QTranslator(&app);
        if (!translator->load(path)) {
            std::fprintf(stderr, "desktop_words_tool: cannot read the catalogue %s\n",
                         qPrintable(path));
            return 1;
        }
        QString language = QFileInfo(path).completeBaseName();
        language.remove(QRegularExpression(QStringLiteral("^tovrel95_")));
        catalogues.push_back({language, translator});
    }
    QFile in(arguments.at(2));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "desktop_words_tool: cannot read %s\n", qPrintable(in.fileName()));
        return 1;
    }
    const QString text = QString::fromUtf8(in.readAll());
    QString written;
    const bool done = arguments.at(1) == QLatin1String("desktop")
                          ? desktopEntry(text, catalogues, written)
                          : metainfo(text, catalogues, written);
    if (!done) {
        return 1;
    }
    QFile out(arguments.at(3));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(written.toUtf8()) < 0 ||
        !out.flush()) {
        std::fprintf(stderr, "desktop_words_tool: cannot write %s\n", qPrintable(out.fileName()));
        return 1;
    }
    return 0;
}
