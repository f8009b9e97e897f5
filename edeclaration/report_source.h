#pragma once

// What an e-declaration writer reads of a form report: typed cell values by
// name (names compared without regard to letter case), the report's identity
// (form kind, person kind, copy number, printed name), its main report and
// its attachments, and its layout text with the cell values for the store.
// The form engine's report implements it; tests use small in-memory reports.

#include <QString>

#include <memory>

namespace davevo {

class ReportSource {
public:
    virtual ~ReportSource() = default;

    // Typed reads of a cell. A name the layout lacks is a programming error
    // and throws std::logic_error ("Cell \"name\" doesn't exist!").
    virtual QString AsString(const QString& cell) const = 0;
    virtual double AsFloat(const QString& cell) const = 0;
    virtual bool AsBoolean(const QString& cell) const = 0;
    virtual int AsInteger(const QString& cell) const = 0;
    // Day count from 30 December 1899; 0 means no date.
    virtual double AsDate(const QString& cell) const = 0;

    virtual int Tag() const = 0;          // form kind (TDeklaracja)
    virtual int TypeTag() const = 0;      // person kind (TTypPodatnika)
    virtual int ReportNumber() const = 0; // copy number of an attachment, 0 for the first
    virtual QString ReportName() const = 0;

    // The main report of an attachment; nullptr for a main report.
    virtual ReportSource* MasterReport() const = 0;
    virtual int AnnexCount() const = 0;
    virtual ReportSource* Annex(int index) const = 0;

    // The layout text with the current cell values, after the report's print
    // event has run (what is stored to show and print the form again).
    virtual QString LayoutText() = 0;

    // Rebuilds the report from a stored layout text (nothing for a blank text).
    virtual void RestoreFromLayout(const QString& text) = 0;
    // Builds a new report from a stored layout text and adds it as the last
    // attachment (loaded and the main report recalculated).
    virtual void AddAnnexFromLayout(const QString& text) = 0;
};

} // namespace davevo
