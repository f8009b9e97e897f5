#pragma once

// TEDeklaracja: the base of every e-declaration writer. A writer is made for
// one form report, builds the ministry's XML document of that form in its
// own document, and lives for one run. The base owns the document, makes the
// root and the header (Naglowek) from eight constants each writer sets in
// UstawStaleXML, nests attachments (DodajZalaczniki) and offers the text
// helpers and tax-office look-ups the writers share.

#include "edeclaration/elementy_xml.h"
#include "edeclaration/report_source.h"
#include "platform/xml/document.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace davevo {

class TKreatorDane;

// The scheme and host of the ministry's schema repository that every
// namespace of the e-declarations lies on (a setting; "http://crd.gov.pl").
QString HostSchematow();
void UstawHostSchematow(const QString& host);
// The namespace of a path on that host ("/wzor/2025/10/03/13898/").
QString PrzestrzenNazw(const QString& sciezka);
// The XML Schema instance namespace.
QString PrzestrzenXsi();

class TEDeklaracja {
public:
    TEDeklaracja() = default;
    virtual ~TEDeklaracja() = default;
    TEDeklaracja(const TEDeklaracja&) = delete;
    TEDeklaracja& operator=(const TEDeklaracja&) = delete;

    // Makes a writer of class T for the report: constants, document, root
    // and filled header (the wizard data is set last, so the header cannot
    // depend on it).
    template<class T>
    static std::unique_ptr<TEDeklaracja> Create(ReportSource* raport, TKreatorDane* dane)
    {
        std::unique_ptr<TEDeklaracja> w = std::make_unique<T>();
        w->Inicjuj(raport, dane);
        return w;
    }

    virtual void UstawStaleXML() = 0;
    virtual void GenerujXML() {}
    virtual void PokazKomunikatBledu();
    virtual QString NazwaPlikuXML() { return {}; }
    virtual QString NazwaUrzeduZKodu(const QString& kod);
    virtual QString KodUrzeduNaczelnika(const QString& nazwa);
    virtual void WypelnijNaglowek(xml::Element naglowek);

    // Code and name of a chief of a tax office: code, " - ", the name
    // upper-cased and trimmed (the code part empty when no chief matches).
    static QString KodINazwaNaczelnika(const QString& nazwa);

    // Text helpers (trimming removes blanks and control characters).
    static QString Przytnij(const QString& tekst);
    static QString PrzytnijTekst(const QString& tekst, int maks);
    static QString UsunMyslniki(const QString& tekst);
    static QString OczyscREGON(const QString& tekst);
    static QString DataXML(double data);
    static QString KodPocztowyXML(const QString& tekst);
    static bool CzyWypelnionyNIP(const QString& tekst);

    // Nests the documents of the main report's attachments into Zalaczniki,
    // by attachment kind in the main form's order, then by list position.
    void DodajZalaczniki(xml::Element zalaczniki, ReportSource* raport);

    ReportSource* Deklaracja() const { return AktywnaDeklaracja; }
    xml::Element RootNode() const { return FRootNode; }
    const xml::Document& Dokument() const { return DOMDocument1; }
    TKreatorDane* Dane() const { return FDane; }

    ReportSource* AktywnaDeklaracja = nullptr;
    xml::Document DOMDocument1;
    QString KomunikatBledu;
    bool czyKorekta = false;
    TKreatorDane* FDane = nullptr;
    QString FXMLRootName;
    QString FXMLKodSystemowy;
    QString FXMLKodFormularza;
    QString FXMLWariantFormularza;
    QString FXMLKodPodatku;
    QString FXMLRodzajZobowiazania;
    QString FXMLWersjaSchemy;
    QString FXMLPrefixNaglowka;
    xml::Element FRootNode;
    xml::Element Naglowek;
    QStringList* SilentGrabber = nullptr;

protected:
    // Root attributes: xsi:schemaLocation and xmlns of the form's namespace
    // path, then the given declarations in order ({"xmlns:etd", path}, ...;
    // a path of "xsi" binds the XML Schema instance namespace).
    void UstawAtrybutyKorzenia(const QString& sciezkaFormularza,
                               const std::initializer_list<std::pair<const char*, const char*>>& deklaracje);
    // Only the declarations, in order, on the root (no schema location).
    void DeklarujPrzestrzenie(const std::initializer_list<std::pair<const char*, const char*>>& deklaracje);

    // Shortcuts for the report being written.
    QString S(const QString& komorka) const { return AktywnaDeklaracja->AsString(komorka); }
    double F(const QString& komorka) const { return AktywnaDeklaracja->AsFloat(komorka); }
    bool B(const QString& komorka) const { return AktywnaDeklaracja->AsBoolean(komorka); }
    int I(const QString& komorka) const { return AktywnaDeklaracja->AsInteger(komorka); }
    double D(const QString& komorka) const { return AktywnaDeklaracja->AsDate(komorka); }

private:
    void Inicjuj(ReportSource* raport, TKreatorDane* dane);
};

using TEDeklaracjaFactory = std::unique_ptr<TEDeklaracja> (*)(ReportSource*, TKreatorDane*);

} // namespace davevo
