#pragma once

// The stored e-declaration: one record of E_DEKLARACJA per created
// declaration, holding the XML text that is signed and sent and the layout
// texts of the form and its attachments. The store adds a record, replaces an
// earlier one that was never sent or was rejected, or leaves a sent one alone
// and says so; a silent run reports the outcome word instead.

#include "edeclaration/edeklaracja.h"

#include <QString>

namespace davevo {

namespace db { class Dataset; }

// Separator of the attachments' layout texts in DANE_ZAL.
inline constexpr QLatin1String SeparatorZalacznikow("##########");

// The text stored in TRESC_PODPISANA: the declaration line, then the whole
// document on one line, every empty default-namespace declaration removed.
QString TrescEDeklaracji(const TEDeklaracja& writer);

void ZapiszEDeklaracje(TEDeklaracja& writer, const QString& imie, const QString& nazwisko, double dataUrodzenia,
                       const QString& nipPesel, const QString& urzad, const QString& nazwaFormularza,
                       bool czyMalzonek, const QString& krs, double kwota1Proc, double kwotaAut,
                       const QString& pracNazwa, const QString& pracNip);

// Rebuilds the report and its attachments from the table's current record;
// false when any step failed (what was rebuilt before stays).
bool WczytajDeklaracjeZRekordu(ReportSource& raport, const db::Dataset& tabela);

} // namespace davevo
