#pragma once

// The frame the attachment writers share: header constants, the namespace
// prefix chosen by the main form (which declares it on its root), element
// names with that prefix, and the person blocks.

#include "edeclaration/edeklaracja.h"

namespace davevo {

class TZalacznikXML : public TEDeklaracja {
protected:
    // The main form's printed name and kind.
    QString NazwaGlownego() const;
    int TagGlownego() const;

    // Root "<prefix>:<rootName>" and the header prefix "<prefix>:".
    void UstawPrefiks(const QString& prefiks, const QString& nazwaKorzenia);
    QString Prefiks() const { return FXMLPrefixNaglowka; }
    // An element name with the attachment's prefix.
    QString P(const QString& nazwa) const { return FXMLPrefixNaglowka + nazwa; }
    QString P(const char* nazwa) const { return FXMLPrefixNaglowka + QLatin1String(nazwa); }

    // Person block A: "<prefix>Podmiot1" with rola "Podatnik" and the
    // etd person elements; "<prefix>Podmiot2" (rola "Małżonek") when the
    // spouse's cells (first name, surname and, with `zIdentyfikatorem`,
    // identifier) are all filled. `rdzen` is "kom_pitD_".
    void OsobyA(const QString& rdzen, bool zIdentyfikatorem);
    // Person block B: "<prefix>Podmiot1" without attribute.
    void OsobaB(const QString& rdzen);

    // PozycjeSzczegolowe under the root.
    xml::Element Pozycje();

private:
    void osoba(xml::Element podmiot, const QString& rdzen, const QString& przyrostek);
};

} // namespace davevo
