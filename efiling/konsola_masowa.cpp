#include "efiling/konsola_masowa.h"

#include "data/procedury_wspolne.h"
#include "platform/ini/ini_file.h"
#include "platform/shell/program_folder.h"
#include "platform/shell/services.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

namespace davevo {

LogKonsoli::LogKonsoli(QString nazwaPliku, QString sekcja)
    : nazwaPliku_(std::move(nazwaPliku)), sekcja_(std::move(sekcja))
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
    IniFile(sciezka()).writeString(sekcja_, KluczWpisu(Services::clock().now(), kluczAkcji), linia);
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
    QCoreApplication::processEvents();
}

std::vector<LiniaKonsoli> TRichKonsola::linie() const
{
    std::vector<LiniaKonsoli> wynik;
    for (QTextBlock blok = document()->firstBlock(); blok.isValid(); blok = blok.next())
        if (blok.userState() >= 0)
            wynik.push_back({blok.userState(), blok.text()});
    return wynik;
}

} // namespace davevo
