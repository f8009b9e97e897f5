#pragma once

// The forms a taxpayer files on their own, outside the annual returns:
// PIT-OP (1.5% to an organisation, or the consent withdrawn), PIT-16A and
// PIT-19A (contributions by month and by quarter), DSF-1 (the solidarity
// levy) and PIT-DZ (children), and the cost statements on the same frame.
// One frame writes them from a description of each form: namespaces,
// header, the taxpayer (with the home address on some), the form's
// positions, the statement, the correction's attachments and the store.

#include "edeclaration/edeklaracja.h"

namespace davevo {

struct OpisFormularza {
    const char* nazwa;      // printed form name, stored in DEKL_GL
    const char* kod;        // KodFormularza
    const char* systemowy;  // system code, nullptr: the form code
    const char* wariant;
    const char* kodPodatku;
    const char* przestrzen; // the form's namespace path
    // Declarations after xmlns, in the order written ({"xmlns:etd", path} ...).
    std::initializer_list<std::pair<const char*, const char*>> deklaracje;
    bool korekta;           // the purpose box rdzen + "cel_2" exists
    const char* pozCelu;    // poz of CelZlozenia, nullptr: none
    const char* rola;
    const char* rdzen;      // "kom_pitOP_"
    const char* osoba;      // suffix of the person's cells ("_podatnik" or "")
    const char* identyfikator; // the identifier cell between stem and suffix
    enum Identyfikator { PeselLubNip, NipDziesiecioznakowy, Nip } rodzajIdentyfikatora;
    bool adres;             // the home address under Podmiot1
    const char* pouczenie;  // "Pouczenie", "Pouczenia" or nullptr
    bool zalaczniki;        // Zalaczniki when the report has attachments
};

class TFormularzPodatnikaXML : public TEDeklaracja {
public:
    void UstawStaleXML() override;
    void GenerujXML() override;
    QString NazwaPlikuXML() override;

protected:
    virtual const OpisFormularza& Opis() const = 0;
    // The form's own positions under PozycjeSzczegolowe.
    virtual void Pozycje(xml::Element p) = 0;
    // The chosen organisation stored with the declaration.
    virtual QString Krs() { return {}; }

    QString K(const QString& komorka) const { return QLatin1String(Opis().rdzen) + komorka; }
    // Text of a cell cut and cleaned; an amount of a cell with its decimals.
    void Tekst(xml::Element p, const QString& element, const QString& komorka, int maks);
    void Kwota(xml::Element p, const QString& element, const QString& komorka, int miejsca);
    // The text cut and cleaned, only when the trimmed cell is not empty.
    void TekstNiepusty(xml::Element p, const QString& element, const QString& komorka, int maks);
};

class TPit_OP_XML : public TFormularzPodatnikaXML {
protected:
    const OpisFormularza& Opis() const override;
    void Pozycje(xml::Element p) override;
    QString Krs() override;
};

class TPit_16A_XML : public TFormularzPodatnikaXML {
protected:
    const OpisFormularza& Opis() const override;
    void Pozycje(xml::Element p) override;
};

class TPit_19A_XML : public TFormularzPodatnikaXML {
protected:
    const OpisFormularza& Opis() const override;
    void Pozycje(xml::Element p) override;
};

class TPit_DSF1_XML : public TFormularzPodatnikaXML {
protected:
    const OpisFormularza& Opis() const override;
    void Pozycje(xml::Element p) override;
};

class TPit_DZ_XML : public TFormularzPodatnikaXML {
protected:
    const OpisFormularza& Opis() const override;
    void Pozycje(xml::Element p) override;
};

} // namespace davevo
