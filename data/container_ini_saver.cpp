/*
 * Saves and restores the state of the named child controls of a container widget through the
 * IniFile it derives from. Visit walks the widget tree depth first, skips top-level windows, and
 * passes each named control that is not excepted to a callback. saveControls and loadControls both
 * run through Visit and switch on the kind RodzajKontrolki reports, so each control has one key in
 * the section that Section() picks. The walk does not enter compound controls, so their inner
 * parts never get keys of their own. When RememberContainerSize is set, the container's size goes
 * into the same section after the controls.
 */
#include "data/container_ini_saver.h"

#include "data/procedury_wspolne.h"
#include "forms/grupa_radiowa.h"
#include "forms/vevavu_combo.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace davevo {

namespace {

// The kinds of control handled, in the order they are tried.
enum class Rodzaj { Brak, Pole, Grupa, Radio, Lista, Edycja, ListaPol };

// The first matching cast wins, so a widget that is more than one of these types gets the earliest
// kind in the list. Anything else gives Brak, which both save and load pass over.
Rodzaj RodzajKontrolki(QWidget* w)
{
    if (qobject_cast<QCheckBox*>(w))
        return Rodzaj::Pole;
    if (qobject_cast<TGrupaRadiowa*>(w))
        return Rodzaj::Grupa;
    if (qobject_cast<QRadioButton*>(w))
        return Rodzaj::Radio;
    if (qobject_cast<QComboBox*>(w))
        return Rodzaj::Lista;
    if (qobject_cast<QLineEdit*>(w))
        return Rodzaj::Edycja;
    if (qobject_cast<QListWidget*>(w))
        return Rodzaj::ListaPol;
    return Rodzaj::Brak;
}

// Controls made of other controls keep their parts to themselves.
bool Zlozona(QWidget* w)
{
    // Spin boxes and TVevavuCombo have no stored value, but they still stop the walk, so nothing
    // inside them is visited.
    return RodzajKontrolki(w) != Rodzaj::Brak || qobject_cast<QAbstractSpinBox*>(w)
           || qobject_cast<TVevavuCombo*>(w);
}

void Zaznacz(QAbstractButton* b, bool on)
{
    // A checked radio button of a group unchecks only outside the group's rule.
    const bool wylaczny = b->autoExclusive();
    // The previous exclusivity is put back straight after the change, so each button ends up with
    // exactly the stored value and its later behaviour is unchanged.
    b->setAutoExclusive(false);
    b->setChecked(on);
    b->setAutoExclusive(wylaczny);
}

} // namespace

TContainerIniSaver::TContainerIniSaver(const QString& fileName, QWidget* container)
    : IniFile(fileName)
    , container(container)
{
}

// Names are only appended; Visit compares them case-insensitively, so "Pole1" also excepts
// "pole1".
void TContainerIniSaver::AddException(const QString& controlName) { FExceptions << controlName; }

// SectionInstead wins outright. Otherwise, with a container named "Okno" and a suffix "2", the
// section is "Okno_2".
QString TContainerIniSaver::Section() const
{
    if (!SectionInstead.isEmpty())
        return SectionInstead;
    if (!SectionSuffix.isEmpty())
        return container->objectName() + QLatin1Char('_') + SectionSuffix;
    return container->objectName();
}

void TContainerIniSaver::Visit(const std::function<void(QWidget*)>& handle) const
{
    // The lambda captures itself by reference through the std::function so that it can recurse
    // into each child.
    std::function<void(QWidget*)> walk = [&](QWidget* parent) {
        for (QObject* child : parent->children()) {
            auto* w = qobject_cast<QWidget*>(child);
            // Dialogs and other windows parented to the container keep their own settings out of
            // this section.
            if (!w || w->isWindow())
                continue;
            // An unnamed or excepted control is not handled itself, but the walk still enters it
            // unless it is compound.
            if (!w->objectName().isEmpty() && !FExceptions.contains(w->objectName(), Qt::CaseInsensitive))
                handle(w);
            if (!Zlozona(w))
                walk(w);
        }
    };
    walk(container);
}

bool TContainerIniSaver::saveControls()
{
    const QString section = Section();
    // The first IniError from any write stops the remaining writes, including the size, and turns
    // the result into false.
    try {
        Visit([&](QWidget* w) {
            const QString key = w->objectName();
            switch (RodzajKontrolki(w)) {
            case Rodzaj::Pole:
            case Rodzaj::Radio:
                writeBool(section, key, static_cast<QAbstractButton*>(w)->isChecked());
                break;
            case Rodzaj::Grupa:
                writeInteger(section, key, static_cast<TGrupaRadiowa*>(w)->ItemIndex());
                break;
            case Rodzaj::Lista:
                writeString(section, key, static_cast<QComboBox*>(w)->currentText());
                break;
            case Rodzaj::Edycja:
                writeString(section, key, static_cast<QLineEdit*>(w)->text());
                break;
            case Rodzaj::ListaPol: {
                auto* lista = static_cast<QListWidget*>(w);
                QString wartosc;
                // Every checked text is followed by ';'. With "A" and "B" checked the value is
                // "A;B;", and with none checked it is empty.
                for (int i = 0; i < lista->count(); ++i)
                    if (lista->item(i)->checkState() == Qt::Checked)
                        wartosc += lista->item(i)->text() + QLatin1Char(';');
                writeString(section, key, wartosc);
                break;
            }
            case Rodzaj::Brak:
                break;
            }
        });
        if (RememberContainerSize) {
            writeInteger(section, container->objectName() + QStringLiteral("_width"), container->width());
            writeInteger(section, container->objectName() + QStringLiteral("_height"), container->height());
        }
    } catch (const IniError&) {
        return false;
    }
    return true;
}

void TContainerIniSaver::loadControls()
{
    const QString section = Section();
    Visit([&](QWidget* w) {
        const QString key = w->objectName();
        switch (RodzajKontrolki(w)) {
        case Rodzaj::Pole:
        case Rodzaj::Radio:
            // A missing key reads as false, so the button is unchecked.
            Zaznacz(static_cast<QAbstractButton*>(w), readBool(section, key, false));
            break;
        case Rodzaj::Grupa:
            // A missing key selects item 0.
            static_cast<TGrupaRadiowa*>(w)->SetItemIndex(readInteger(section, key, 0));
            break;
        case Rodzaj::Lista: {
            auto* lista = static_cast<QComboBox*>(w);
            const QString tekst = readString(section, key);
            // An editable combo takes the stored text as typed. A fixed one selects the exact
            // case-sensitive match, and with no match findText gives -1, which leaves no item
            // selected.
            if (lista->isEditable())
                lista->setEditText(tekst);
            else
                lista->setCurrentIndex(lista->findText(tekst, Qt::MatchFixedString | Qt::MatchCaseSensitive));
            break;
        }
        case Rodzaj::Edycja:
            static_cast<QLineEdit*>(w)->setText(readString(section, key));
            break;
        case Rodzaj::ListaPol: {
            auto* lista = static_cast<QListWidget*>(w);
            QStringList kawalki;
            // Item texts are matched case-insensitively against the stored pieces, so "a" is
            // checked by a stored "A;". Every item that is not listed is unchecked.
            PodzielTekst(readString(section, key), QLatin1Char(';'), kawalki);
            for (int i = 0; i < lista->count(); ++i) {
                QListWidgetItem* item = lista->item(i);
                item->setCheckState(kawalki.contains(item->text(), Qt::CaseInsensitive) ? Qt::Checked : Qt::Unchecked);
            }
            break;
        }
        case Rodzaj::Brak:
            break;
        }
    });
    if (RememberContainerSize) {
        // The current size is the default, so a file with no size keys leaves the container as it
        // is.
        const int width = readInteger(section, container->objectName() + QStringLiteral("_width"), container->width());
        const int height =
            readInteger(section, container->objectName() + QStringLiteral("_height"), container->height());
        container->resize(width, height);
    }
}

} // namespace davevo
