/*
 * Writes the console's log file and shows its lines. LogKonsoli keeps a Pamiec shared by all its
 * copies, holding the INI text last written and the file's size and time. When the file still
 * matches, a new entry that lands after the old end is appended on its own; otherwise the file is
 * read afresh and replaced whole. TRichKonsola stores each line's kind as the user state of its
 * own text block, which is how linie() reads the lines back with their kinds.
 */
#include "efiling/konsola_masowa.h"

#include "data/procedury_wspolne.h"
#include "platform/ini/ini_file.h"
#include "platform/shell/program_folder.h"
#include "platform/shell/services.h"
#include "platform/text/code_page.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

namespace davevo {

// The text as last written, and the file's size and time right after.
struct LogKonsoli::Pamiec {
    QString sciezka;
    IniDocument tekst;
    qint64 rozmiar = -1;
    QDateTime zmieniony;

    // The cache counts only for the same path when both size and modification time still match
    // what was seen after the last write. A negative size marks the cache as unknown.
    bool aktualna(const QString& plik) const
    {
        if (plik != sciezka || rozmiar < 0)
            return false;
        const QFileInfo info(plik);
        return info.exists() && info.size() == rozmiar && info.lastModified() == zmieniony;
    }
    void zapamietaj(const QString& plik)
    {
        const QFileInfo info(plik);
        sciezka = plik;
        rozmiar = info.size();
        zmieniony = info.lastModified();
    }
};

LogKonsoli::LogKonsoli(QString nazwaPliku, QString sekcja)
    : nazwaPliku_(std::move(nazwaPliku)), sekcja_(std::move(sekcja)), pamiec_(std::make_shared<Pamiec>())
{
}

QString LogKonsoli::sciezka() const
{
    return ProgramFolder::file(nazwaPliku_);
}

QString LogKonsoli::KluczWpisu(const QDateTime& czas, const QString& kluczAkcji)
{
    return czas.toString(QStringLiteral("yyyy-MM-dd HH:mm")) + QLatin1Char('#') + kluczAkcji;
}

void LogKonsoli::ZapiszWpisLogu(const QString& kluczAkcji, const QString& linia) const
{
    const QString plik = sciezka();
    Pamiec& p = *pamiec_;
    const bool znana = p.aktualna(plik);
    if (!znana) {
        // Marked unknown before reading, so a throw during reading leaves no stale cache behind.
        p.rozmiar = -1;
        p.tekst = IniDocument::fromBytes(readFileForUpdate(plik).value_or(QByteArray()));
        p.zapamietaj(plik);
    }
    IniDocument& tekst = p.tekst;
    const qsizetype linii = tekst.lineCount();
    // pierwsza is compared with the old line count: at or past it means the entry added lines only
    // after the old end.
    const qsizetype pierwsza = tekst.setValue(sekcja_, KluczWpisu(Services::clock().now(), kluczAkcji), linia);
    // Stays unknown until the write succeeds, so a failed write forces a full re-read on the next
    // entry.
    p.rozmiar = -1;
    if (znana && pierwsza >= linii) {
        // Only new lines at the end: the file gets just them.
        QFile f(plik);
        const QByteArray dopisek = toAnsi(tekst.text(linii));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Append) || f.write(dopisek) != dopisek.size() || !f.flush())
            throw IniError("Cannot write " + plik.toStdString() + ": " + f.errorString().toStdString());
    } else {
        // A change before the old end, or a cache that was not current, rewrites the whole file.
        replaceFile(plik, tekst.bytes());
    }
    p.zapamietaj(plik);
}

QString LosowyNumerAkcji()
{
    return QString::number(LosowaLiczba(0, 10000));
}

TRichKonsola::TRichKonsola(QWidget* parent) : QTextEdit(parent)
{
    setObjectName(QStringLiteral("richKonsola"));
    setReadOnly(true);
    setAcceptRichText(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(QTextEdit::WidgetWidth);
}

QColor TRichKonsola::KolorRodzaju(int rodzaj, const QColor& domyslny)
{
    switch (rodzaj) {
    case LiniaSukcesu: return QColor(Qt::darkGreen);
    case LiniaStartu: return QColor(Qt::blue);
    case LiniaBledu: return QColor(Qt::red);
    default: return domyslny;
    }
}

int TRichKonsola::WysokoscRodzaju(int rodzaj)
{
    return rodzaj == LiniaStartu ? 12 : 10;
}

void TRichKonsola::DopiszDoKonsoli(const QString& linia, int rodzaj)
{
    QTextCharFormat format;
    format.setForeground(KolorRodzaju(rodzaj, palette().color(QPalette::Text)));
    format.setFontPointSize(WysokoscRodzaju(rodzaj));
    setFocus();
    QTextCursor kursor(document());
    kursor.movePosition(QTextCursor::End);
    // Every line is a paragraph of its own; the kind stays with it.
    if (!document()->isEmpty() || document()->blockCount() > 1 || document()->firstBlock().userState() >= 0)
        kursor.insertBlock();
    kursor.block().setUserState(rodzaj);
    kursor.insertText(linia, format);
    setTextCursor(kursor);
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    Q_EMIT dopisano();
    // Pending events, user input included, are handled here in the middle of the caller's work.
    QCoreApplication::processEvents();
}

std::vector<LiniaKonsoli> TRichKonsola::linie() const
{
    std::vector<LiniaKonsoli> wynik;
    // Blocks with state -1, such as the untouched first block, hold no line and are skipped.
    for (QTextBlock blok = document()->firstBlock(); blok.isValid(); blok = blok.next())
        if (blok.userState() >= 0)
            wynik.push_back({blok.userState(), blok.text()});
    return wynik;
}

} // namespace davevo
