/*
 * Builds the read-only XML viewer window and a helper that fixes picture buttons at the size of
 * their pictures. The constructor puts a read-only plain-text editor with the system's fixed-width
 * font into the inherited content panel. UstawTresc then fills that editor, breaking the one-line
 * document at each "><" so that elements stand on separate lines.
 */
#include "efiling/frm_xml_show.h"

#include <QFontDatabase>
#include <QVBoxLayout>

namespace davevo {

void UtrwalRozmiaryPrzyciskow(QWidget* okno)
{
    // Buttons with no off picture are left to the layout; each of the others gets a fixed size
    // equal to that picture, so a layout can neither stretch nor shrink it.
    for (TVevavuButton* b : okno->findChildren<TVevavuButton*>())
        if (!b->PictureOff().isNull())
            b->setFixedSize(b->PictureOff().size());
}

TfrmMasoweXMLShow::TfrmMasoweXMLShow(QWidget* owner) : TwzShow(owner)
{
    setObjectName(QStringLiteral("frmMasoweXMLShow"));
    const QString tytul = QStringLiteral("XML e-Deklaracji");
    setWindowTitle(tytul);
    labTytulOkna->setText(tytul);
    labTytulOkna->adjustSize();
    resize(800, 600);
    auto* uklad = new QVBoxLayout(pnlZawartosc);
    uklad->setContentsMargins(6, 6, 6, 6);
    przegladarka = new QPlainTextEdit(pnlZawartosc);
    przegladarka->setObjectName(QStringLiteral("przegladarka"));
    przegladarka->setReadOnly(true);
    przegladarka->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    uklad->addWidget(przegladarka);
}

void TfrmMasoweXMLShow::UstawTresc(const QString& xml)
{
    // A stored document is one line: each element starts a line of its own
    // on screen, the text itself is unchanged.
    QString widok = xml;
    widok.replace(QStringLiteral("><"), QStringLiteral(">\n<"));
    przegladarka->setPlainText(widok);
}

} // namespace davevo
