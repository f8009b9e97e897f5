/*
 * Writes the PIT-36 return and the PIT-36S return of a deceased entrepreneur, both reading cells
 * under the one kom_pit36_ prefix. Each GenerujXML runs the shared steps of TZeznanieRoczne in
 * turn: root attributes, header, subject blocks, a PozycjeSzczegolowe node filled by Pozycje, the
 * closing and the save. Pozycje walks the form positions. It writes single cells through small
 * lambdas and whole ranges from the tables here: Dochody for income rows, Kwoty for amount tables
 * and LiczbyZalacznikow for attachment counts. Many positions, such as P_297, P_308 or P_309 and
 * the PIT/D details, appear only when their cells meet a condition.
 */
#include "edeclaration/pit36_xml.h"

#include "data/deklaracja.h"

namespace davevo {

namespace {

// Both returns here read under this prefix, so PIT-36S shares cell names such as
// doch_1_dzial_przychod and podatek_nalezny with PIT-36.
const QString R = QStringLiteral("kom_pit36_");

// One item of an income row: the taxpayer's position and cell; the spouse's
// position lies 62 further on, its cell is `malzonek` (nullptr: the
// taxpayer's cell with "_malz").
struct PozycjaDochodu {
    // Pozycje adds 62 for the spouse, so positions 77 to 138 become 139 to 200, just before the
    // children's positions 201 to 204.
    int poz;
    const char* podatnik;
    // When set, this cell name is used as it stands for the spouse, with no _malz suffix added.
    const char* malzonek;
    // This is passed as the last argument of DodajWezelKwota for the item: it is 0 on the zaliczka
    // items and the doch_1_suma_zaliczka pair, and 2 on every other item.
    int miejsca;
};

// An income row, written whole or left out whole: left out when both items
// of `para` are negative, or when any item of `nieujemne` is (indexes into
// the row).
struct WierszDochodu {
    // The items are written in this order, and the indexes in para and nieujemne count from 0 into
    // this list.
    std::initializer_list<PozycjaDochodu> pozycje;
    // Either empty or two indexes; the both-negative test applies only when there are exactly two.
    std::initializer_list<int> para;
    std::initializer_list<int> nieujemne;
};

// Example, employment: the row is left out when the cells at 77 and 82 are both negative, or when
// the cell at 79 or 81 is negative. Pensions have no para, so only a negative cell at 84, 85 or 86
// leaves them out.
const WierszDochodu Dochody[] = {
    // employment
    {{{77, "doch_przych_praca", nullptr, 2}, {78, "doch_koszt_praca", nullptr, 2},
      {79, "doch_1_praca_dochod", "doch_2_praca_dochod", 2}, {80, "doch_1_praca_strata", "doch_2_praca_strata", 2},
      {81, "doch_zaliczka_praca", nullptr, 0}, {82, "doch_przych_praca_art22_ust9", nullptr, 2},
      {83, "doch_koszt_praca_art22_ust9", nullptr, 2}},
     {0, 5},
     {2, 4}},
    // pensions
    {{{84, "doch_przych_emerytury", nullptr, 2}, {85, "doch_1_renty_dochod", "doch_2_renty_dochod", 2},
      {86, "doch_zaliczka_emerytury", nullptr, 0}},
     {},
     {0, 1, 2}},
    // non-agricultural business activity
    {{{87, "doch_1_dzial_przychod", "doch_2_dzial_przychod", 2}, {88, "doch_1_dzial_koszt", "doch_2_dzial_koszt", 2},
      {89, "doch_1_dzial_dochod", "doch_2_dzial_dochod", 2}, {90, "doch_1_dzial_strata", "doch_2_dzial_strata", 2},
      {91, "doch_dzialanosc_zaliczka", nullptr, 0},
      {92, "doch_1_dzial_dochod_kw41", "doch_2_dzial_dochod_kw41", 2}},
     {},
     {0, 2, 4}},
    // special departments of agricultural production
    {{{93, "doch_przych_rolna", nullptr, 2}, {94, "doch_koszt_rolna", nullptr, 2},
      {95, "doch_1_rolna_dochod", "doch_2_rolna_dochod", 2}, {96, "doch_1_rolna_strata", "doch_2_rolna_strata", 2},
      {97, "doch_zaliczka_rolna", nullptr, 0}},
     {},
     {0, 2, 4}},
    // personally performed activity
    {{{98, "doch_przych_dzielo", nullptr, 2}, {99, "doch_koszt_dzielo", nullptr, 2},
      {100, "doch_1_dzielo_dochod", "doch_2_dzielo_dochod", 2}, {101, "doch_1_dzielo_strata", "doch_2_dzielo_strata", 2},
      {102, "doch_zaliczka_dzielo", nullptr, 0}, {103, "doch_przych_dzielo2", nullptr, 2},
      {104, "doch_koszt_dzielo2", nullptr, 2}},
     {},
     {0, 2, 4}},
    // author's and related rights
    {{{105, "doch_przych_prawa", nullptr, 2}, {106, "doch_koszt_prawa", nullptr, 2},
      {107, "doch_1_prawa_dochod", "doch_2_prawa_dochod", 2}, {108, "doch_1_prawa_strata", "doch_2_prawa_strata", 2},
      {109, "doch_zaliczka_prawa", nullptr, 0}, {110, "doch_przych_prawa_art22_ust9", nullptr, 2},
      {111, "doch_koszt_prawa_art22_ust9", nullptr, 2}},
     {0, 5},
     {2, 4}},
    // paid disposal of things
    {{{112, "doch_przych_odplatne_zbycie", nullptr, 2}, {113, "doch_koszt_odplatne_zbycie", nullptr, 2},
      {114, "doch_1_odplatne_zbycie_dochod", nullptr, 2}, {115, "doch_1_odplatne_zbycie_strata", nullptr, 2}},
     {},
     {0, 2}},
    // unregistered activity
    {{{116, "doch_przych_nierejestrowana", nullptr, 2}, {117, "doch_koszt_nierejestrowana", nullptr, 2},
      {118, "doch_1_nierejestrowana_dochod", "doch_2_nierejestrowana_dochod", 2},
      {119, "doch_1_nierejestrowana_strata", "doch_2_nierejestrowana_strata", 2}},
     {},
     {0, 2}},
    // sale of processed plant and animal products
    {{{120, "doch_przych_rosliny", nullptr, 2}, {121, "doch_koszt_rosliny", nullptr, 2},
      {122, "doch_1_rosliny", nullptr, 2}, {123, "doch_1_rosliny_strata", nullptr, 2}},
     {},
     {0, 2}},
    // other sources and what of them
    {{{124, "doch_przych_inne", nullptr, 2}, {125, "doch_koszt_inne", nullptr, 2},
      {126, "doch_1_inne_dochod", "doch_2_inne_dochod", 2}, {127, "doch_1_inne_strata", "doch_2_inne_strata", 2},
      {128, "doch_zaliczka_inne", nullptr, 0}, {129, "renty_zagr_przychod", nullptr, 2},
      {130, "renty_zagr_dochod", nullptr, 2}, {131, "doch_przych_inne_praktyki", nullptr, 2},
      {132, "praktyki_dochod", nullptr, 2}, {133, "doch_przych_inne_zasilki_maciez", nullptr, 2},
      {134, "zasilki_maciez_dochod", nullptr, 2}},
     {},
     {0, 2, 4}},
    // total
    {{{135, "doch_1_suma_przychod", "doch_2_suma_przychod", 2}, {136, "doch_1_suma_koszt", "doch_2_suma_koszt", 2},
      {137, "doch_1_suma_dochod", "doch_2_suma_dochod", 2}, {138, "doch_1_suma_zaliczka", "doch_2_suma_zaliczka", 0}},
     {},
     {0, 2, 3}},
};

// Deductions, the tax base and the tax (P_208 to P_296), written whatever
// their value.
constexpr TZeznanieRoczne::Kwota Odliczenia[] = {
    {"P_208", "ub_spol", 2},
    {"P_209", "ub_spol_malz", 2},
    {"P_210", "dochod_po_odliczeniach_strat_podatnik", 2},
    {"P_211", "dochod_po_odliczeniach_strat_malz", 2},
    {"P_212", "odliczenia_czescb_pito_podatnik", 2},
    {"P_213", "odliczenia_czescb_pito_malz", 2},
    {"P_214", "odliczenia_pitbr_podatnik", 2},
    {"P_215", "odliczenia_pitbr_malz", 2},
    {"P_216", "odliczenie_kosztow_produkcji_probnej_art26g", 2},
    {"P_217", "odliczenie_kosztow_produkcji_probnej_art26g_malz", 2},
    {"P_218", "odliczenie_kup_art28gb", 2},
    {"P_219", "odliczenie_kup_art28gb_malz", 2},
    {"P_220", "odliczenie_kup_dzialalnosc_sportowa_art26ha", 2},
    {"P_221", "odliczenie_kup_dzialalnosc_sportowa_art26ha_malz", 2},
    {"P_222", "odliczenie_transakcje_platnicze_art26hd", 2},
    {"P_223", "odliczenie_transakcje_platnicze_art26hd_malz", 2},
    {"P_224", "odliczenie_zolnierz_art26he", 2},
    {"P_225", "odliczenie_zolnierz_art26he_malz", 2},
    {"P_226", "odliczenie_kup_robotyzacja_art52jb", 2},
    {"P_227", "odliczenie_kup_robotyzacja_art52jb_malz", 2},
    {"P_228", "ulga_odsetkowa_pitd", 2},
    {"P_229", "ulga_odsetkowa_pitd_malz", 2},
    {"P_230", "dodatkowa_obnizka_podatnik", 2},
    {"P_231", "dodatkowa_obnizka_malz", 2},
    {"P_232", "dochod_po_odliczeniach_podatnik", 2},
    {"P_233", "dochod_po_odliczeniach_malz", 2},
    {"P_234", "doliczneia_od_dochodu_wydatkow_mieszkaniowych_pitd", 2},
    {"P_235", "doliczneia_od_dochodu_wydatkow_mieszkaniowych_pitd_malz", 2},
    {"P_236", "dochod_zw_podatnik", 2},
    {"P_237", "dochod_zw_malz", 2},
    {"P_238", "utrata_prawa", 2},
    {"P_240", "kwoty_zwiekszajace", 2},
    {"P_242", "kwoty_wplywajace_na_zmniejszenie_straty_dzialanosci", 2},
    {"P_244", "kwoty_wplywajace_na_zmniejszenie_straty_rolnicze", 2},
    {"P_239", "utrata_prawa_malz", 2},
    {"P_241", "kwoty_zwiekszajace_malz", 2},
    {"P_243", "kwoty_wplywajace_na_zmniejszenie_straty_dzialanosci_malz", 2},
    {"P_245", "kwoty_wplywajace_na_zmniejszenie_straty_rolnicze_malz", 2},
    {"P_246", "strata_dzialnosc_po_zmniejszeniach", 2},
    {"P_247", "strata_dzialnosc_po_zmniejszeniach_malz", 2},
    {"P_248", "strata_rolnicza_po_zmniejszeniach", 2},
    {"P_249", "strata_rolnicza_po_zmniejszeniach_malz", 2},
    {"P_250", "wierzytelnosci_art26i_ust2_pkt1_oraz_ust8", 2},
    {"P_251", "wierzytelnosci_art26i_ust2_pkt1_oraz_ust8_malz", 2},
    {"P_252", "wierzytelnosci_art26i_ust2_pkt1_oraz_ust8_strata", 2},
    {"P_253", "wierzytelnosci_art26i_ust2_pkt1_oraz_ust8_strata_malz", 2},
    {"P_254", "wierzytelnosci_art26i_ust2_pkt2_oraz_ust7", 2},
    {"P_255", "wierzytelnosci_art26i_ust2_pkt2_oraz_ust7_malz", 2},
    {"P_256", "wierzytelnosci_strata_po_zmiejszeniach", 2},
    {"P_257", "wierzytelnosci_strata_po_zmiejszeniach_malz", 2},
    {"P_258", "wierzytelnosci_kwota_odl", 2},
    {"P_259", "wierzytelnosci_kwota_odl_malz", 2},
    {"P_260", "wierzytelnosci_art26i_ust2_pkt1_oraz_ust8_rolnej", 2},
    {"P_261", "wierzytelnosci_art26i_ust2_pkt1_oraz_ust8_rolnej_malz", 2},
    {"P_262", "wierzytelnosci_art26i_ust2_pkt1_oraz_ust8_strata_rolnej", 2},
    {"P_263", "wierzytelnosci_art26i_ust2_pkt1_oraz_ust8_strata_rolnej_malz", 2},
    {"P_264", "wierzytelnosci_art26i_ust2_pkt2_oraz_ust7_rolnej", 2},
    {"P_265", "wierzytelnosci_art26i_ust2_pkt2_oraz_ust7_rolnej_malz", 2},
    {"P_266", "wierzytelnosci_strata_po_zmiejszeniach_rolnej", 2},
    {"P_267", "wierzytelnosci_strata_po_zmiejszeniach_rolnej_malz", 2},
    {"P_268", "wierzytelnosci_kwota_odl_rolnej", 2},
    {"P_269", "wierzytelnosci_kwota_odl_rolnej_malz", 2},
    {"P_270", "wierzytelnosci_art26i_ust2_pkt1_oraz_ust8_roslin", 2},
    {"P_271", "wierzytelnosci_art26i_ust2_pkt1_oraz_ust8_roslin_malz", 2},
    {"P_272", "wierzytelnosci_art26i_ust2_pkt1_oraz_ust8_strata_roslin", 2},
    {"P_273", "wierzytelnosci_art26i_ust2_pkt1_oraz_ust8_strata_roslin_malz", 2},
    {"P_274", "wierzytelnosci_art26i_ust2_pkt2_oraz_ust7_roslin", 2},
    {"P_275", "wierzytelnosci_art26i_ust2_pkt2_oraz_ust7_roslin_malz", 2},
    {"P_276", "wierzytelnosci_strata_po_zmiejszeniach_roslin", 2},
    {"P_277", "wierzytelnosci_strata_po_zmiejszeniach_roslin_malz", 2},
    {"P_278", "wierzytelnosci_kwota_odl_roslin", 2},
    {"P_279", "wierzytelnosci_kwota_odl_roslin_malz", 2},
    {"P_280", "wierzytelnosci_dochod", 2},
    {"P_281", "wierzytelnosci_dochod_malz", 2},
    {"P_282", "wierzytelnosci_art26i_ust1_pkt2_oraz_ust7", 2},
    {"P_283", "wierzytelnosci_art26i_ust1_pkt2_oraz_ust7_malz", 2},
    {"P_284", "wierzytelnosci_art26i_ust1_pkt1_oraz_ust8", 2},
    {"P_285", "wierzytelnosci_art26i_ust1_pkt1_oraz_ust8_malz", 2},
    {"P_286", "wierzytelnosci_podstwawa_opod", 2},
    {"P_287", "wierzytelnosci_podstwawa_opod_malz", 2},
    {"P_288", "wierzytelnosci_wartosc_nierozliczonych", 2},
    {"P_289", "wierzytelnosci_wartosc_nierozliczonych_malz", 2},
    {"P_290", "wierzytelnosci_wartosc_nierodliczonych", 2},
    {"P_291", "wierzytelnosci_wartosc_nierodliczonych_malz", 2},
    {"P_292", "dochod_do_opodatkownia", 2},
    {"P_293", "dochody_zagranica_podatnik", 2},
    {"P_294", "dochody_zagranica_malz", 2},
    {"P_295", "podstawa_obliczenia_podatku", 0},
    {"P_296", "obliczony_podatek", 2},
};

// Between Odliczenia and this table, Pozycje may write P_297 and P_298. After this table it writes
// P_308 or P_309.
constexpr TZeznanieRoczne::Kwota Podatek[] = {
    {"P_299", "podatek_zagranica_podatnik", 2},
    {"P_300", "podatek_zagranica_malz", 2},
    {"P_301", "podatek", 2},
    {"P_302", "odliczenia_czescc_pito_podatnik", 2},
    {"P_303", "odliczenia_czescc_pito_malz", 2},
    {"P_304", "podatek_po_odliczeniach", 2},
    {"P_305", "odliczenia_od_podatku_wydatkow_mieszkaniowych_pitd", 2},
    {"P_306", "podatek_nalezny", 0},
    {"P_307", "suma_zaliczek", 2},
};

// Contributions, the child-relief refund and the flat-rate taxes.
constexpr TZeznanieRoczne::Kwota Skladki[] = {
    {"P_414", "skladki_na_ub_sp_i_zdr", 2},
    {"P_415", "skladki_na_ub_sp_i_zdr_malz", 2},
    {"P_416", "roznica_miedzy_kwota_przyslugujaca", 2},
    {"P_417", "roznica_miedzy_kwota_przyslugujaca_malz", 2},
    {"P_418", "przyslugujaca_kwota_roznicy", 2},
    {"P_419", "suma_wp_zaliczek", 0},
    {"P_420", "roznica_podatek_30g_podatek_nalezny", 0},
    {"P_421", "podatek_art29_30_30a", 2},
    {"P_422", "podatek_art29_30_30a_malz", 2},
    {"P_423", "podatek_art30a_ust1", 2},
    {"P_424", "podatek_art30a_ust1_malz", 2},
    {"P_425", "podatek_art30a_ust9", 2},
    {"P_426", "podatek_art30a_ust9_malz", 2},
    {"P_427", "roznica_podatek_podatekzagranica_podatnik", 2},
    {"P_428", "roznica_podatek_podatekzagranica_malz", 2},
    {"P_429", "podatek_pitip", 0},
    {"P_430", "podatek_pitip_malz", 0},
    {"P_431", "podatek_od_doch_cofniete_pozwolenie_art21ust5c", 0},
    {"P_432", "podatek_od_doch_cofniete_pozwolenie_art21ust5c_malz", 0},
};

// The attachments before the housing-relief positions, and after them.
// A count of 1 or 2 stands for "one attachment for each person" in the
// schema, so a larger count of copies is told as 2.
const TZeznanieRoczne::PozycjaZalacznika ZalacznikiPIT36[] = {
    {"P_516", "zal_pitB", dPITB, TZeznanieRoczne::Ile::Osoby, 2},    {"P_517", "zal_pitBR", dPITBR, TZeznanieRoczne::Ile::Osoby, 2},
    {"P_519", "zal_pitIP", dPITIP, TZeznanieRoczne::Ile::Komorka, 2}, {"P_521", "zal_pitSE", dPITSE, TZeznanieRoczne::Ile::Osoby, 2},
    {"P_527", "zal_pitZ", dPITZ, TZeznanieRoczne::Ile::Komorka, 2},   {"P_528", "zal_pitMIT", dPITMIT, TZeznanieRoczne::Ile::Osoby, 2},
    {"P_529", "zal_pitWOT", dPITWOT, TZeznanieRoczne::Ile::Komorka, 2}, {"P_530", "zal_pitPM", dPITPM, TZeznanieRoczne::Ile::Osoby, 2},
    {"P_531", "zal_pitNZI", dPITNZI, TZeznanieRoczne::Ile::Komorka, 0}, {"P_518", "zal_pitDS", dPITDS, TZeznanieRoczne::Ile::Osoby, 2},
    {"P_520", "zal_SSER", dSSER, TZeznanieRoczne::Ile::Komorka, 2},
};
// Written after the PIT/D block in Pozycje, so P_524, P_525, P_526 and P_532 follow P_522, P_523
// or P_533 to P_535. P_532 has 0 as its third field where the other rows name a d-constant.
const TZeznanieRoczne::PozycjaZalacznika ZalacznikiPIT36Dalej[] = {
    {"P_524", "zal_pitM", dPITM, TZeznanieRoczne::Ile::Komorka, 2},
    {"P_525", "zal_pitO", dPITO, TZeznanieRoczne::Ile::Jeden, 1},
    {"P_526", "zal_pitZG", dPITZG, TZeznanieRoczne::Ile::Komorka, 0},
    {"P_532", "zal_certyfikat", 0, TZeznanieRoczne::Ile::Komorka, 0},
};
// The PIT-36S counts, P_137 to P_148, are all Jeden or Komorka rows with 0 as the last field.
// Their order here is not the numeric order.
const TZeznanieRoczne::PozycjaZalacznika ZalacznikiPIT36S[] = {
    {"P_137", "zal_pitB", dPITB, TZeznanieRoczne::Ile::Jeden, 0},      {"P_138", "zal_pitBR", dPITBR, TZeznanieRoczne::Ile::Jeden, 0},
    {"P_141", "zal_pitZ", dPITZ, TZeznanieRoczne::Ile::Jeden, 0},      {"P_147", "zal_pitSE", dPITSE, TZeznanieRoczne::Ile::Jeden, 0},
    {"P_139", "zal_pitNZI", dPITNZI, TZeznanieRoczne::Ile::Komorka, 0}, {"P_140", "zal_pitIP", dPITIP, TZeznanieRoczne::Ile::Jeden, 0},
    {"P_142", "zal_SSER", dSSER, TZeznanieRoczne::Ile::Komorka, 0},    {"P_143", "zal_pitO", dPITO, TZeznanieRoczne::Ile::Jeden, 0},
    {"P_144", "zal_pitZG", dPITZG, TZeznanieRoczne::Ile::Komorka, 0},  {"P_145", "zal_pitMIT", dPITMIT, TZeznanieRoczne::Ile::Jeden, 0},
    {"P_146", "zal_pitPM", dPITPM, TZeznanieRoczne::Ile::Jeden, 0},    {"P_148", "zal_pitWOT", dPITWOT, TZeznanieRoczne::Ile::Komorka, 0},
};

// PIT-36S: the deductions, the base and the tax (P_25 to P_50).
constexpr TZeznanieRoczne::Kwota OdliczeniaPIT36S[] = {
    {"P_25", "straty_lata_ub", 2},
    {"P_26", "strata_nieodliczona_zmarly", 2},
    {"P_27", "odliczenia_czescb_pito_podatnik", 2},
    {"P_28", "odliczenia_pitbr_podatnik", 2},
    {"P_29", "odliczenie_kosztow_produkcji_probnej_art26ga", 2},
    {"P_30", "odliczenie_kup_art28gb", 2},
    {"P_31", "odliczenie_kup_dzialalnosc_sportowa_art26ha", 2},
    {"P_32", "odliczenie_transakcje_platnicze_art26hd", 2},
    {"P_33", "odliczenie_zolnierz_art26he", 2},
    {"P_34", "odliczenie_kup_robotyzacja_art52jb", 2},
    {"P_35", "dochod_po_odliczeniach_podatnik", 2},
    {"P_36", "zwiekszenie_art26iust2pkt1orazust8", 2},
    {"P_37", "strata_po_zminiejszeniach", 2},
    {"P_38", "zmniejszenie_art26iust2pkt2orazust7", 2},
    {"P_39", "strata_po_zminiejszeniach_odl_lata_kolejne", 2},
    {"P_40", "kwoat_podleg_odl", 2},
    {"P_41", "podstawa_obliczeniu_podatku", 2},
    {"P_42", "zwiekszenie_art26iust1pkt2iust7", 2},
    {"P_43", "zmniejszenie_art26iust1pkt2iust8", 2},
    {"P_44", "podst_po_zwiekszeniach_i_zmiejszeniach", 2},
    {"P_45", "wartosc_nierodliczonych_wierzytelnosci", 2},
    {"P_46", "podst_podatku_po_odliczeniu", 2},
    {"P_47", "dochod_do_opodatkownia", 2},
    {"P_48", "dochody_zagranica_podatnik", 2},
    {"P_49", "podstawa_obliczenia_podatku", 0},
    {"P_50", "obliczony_podatek", 2},
};

// Kwoty writes these after the optional P_51 and P_52; P_59 or P_60 follows them.
constexpr TZeznanieRoczne::Kwota PodatekPIT36S[] = {
    {"P_53", "podatek_zagranica_podatnik", 2},
    {"P_54", "podatek", 2},
    {"P_55", "odliczenia_czescc_pito_podatnik", 2},
    {"P_56", "podatek_po_odliczeniach", 2},
    {"P_57", "podatek_nalezny", 0},
    {"P_58", "suma_zaliczek", 0},
};

// Written right after Zaliczki30g starting at 61, which leaves positions 61 to 112 before P_113.
constexpr TZeznanieRoczne::Kwota ZaliczkiPIT36S[] = {
    {"P_113", "suma_wp_zaliczek", 0},
    {"P_114", "roznica_podatek_30g_podatek_nalezny", 0},
    {"P_115", "podatek_pitIP", 0},
    {"P_116", "podatek_nalezny_utrata_zwolnienia_art21ust5c", 0},
};

} // namespace

// --- PIT-36 ------------------------------------------------------------------

void TPit_36_XML::UstawStaleXML()
{
    StaleZeznania("PIT-36", "PIT-36", "32", "PIT", "1-0E");
}

QString TPit_36_XML::NazwaPlikuXML()
{
    return NazwaPlikuZeznania(R, "PIT_36");
}

void TPit_36_XML::GenerujXML()
{
    TZeznanieRoczne::GenerujXML();
    // The z2k prefix that the PIT-2K attachment sets in its UstawPrefiks is among the prefixes
    // bound on this root.
    UstawAtrybutyKorzenia(QStringLiteral("/wzor/2025/09/24/13871/"),
                          {{"xmlns:xsi", "xsi"},
                           {"xmlns:etd", "/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/"},
                           {"xmlns:zb36", "/xml/schematy/dziedzinowe/mf/2025/08/27/eD/PITB36/"},
                           {"xmlns:zbr36", "/xml/schematy/dziedzinowe/mf/2023/10/30/eD/PITBR36/"},
                           {"xmlns:zds36", "/xml/schematy/dziedzinowe/mf/2023/10/30/eD/PITDS36/"},
                           {"xmlns:zip36", "/xml/schematy/dziedzinowe/mf/2023/10/30/eD/PITIP36/"},
                           {"xmlns:ssr", "/xml/schematy/dziedzinowe/mf/2023/10/30/eD/SSER/"},
                           {"xmlns:zse36", "/xml/schematy/dziedzinowe/mf/2023/10/30/eD/PITSE36/"},
                           {"xmlns:zd", "/xml/schematy/dziedzinowe/mf/2023/10/23/eD/PITD/"},
                           {"xmlns:z2k", "/xml/schematy/dziedzinowe/mf/2023/10/23/eD/PIT2K/"},
                           {"xmlns:zm", "/xml/schematy/dziedzinowe/mf/2023/10/30/eD/PITM/"},
                           {"xmlns:zo3x", "/xml/schematy/dziedzinowe/mf/2025/08/27/eD/PITO3X/"},
                           {"xmlns:zg36", "/xml/schematy/dziedzinowe/mf/2023/10/30/eD/PITZG36/"},
                           {"xmlns:z36", "/xml/schematy/dziedzinowe/mf/2023/10/30/eD/PITZ36/"},
                           {"xmlns:zmt36", "/xml/schematy/dziedzinowe/mf/2023/10/30/eD/PITMIT36/"},
                           {"xmlns:zpm36", "/xml/schematy/dziedzinowe/mf/2023/10/30/eD/PITPM36/"},
                           {"xmlns:zzi36", "/xml/schematy/dziedzinowe/mf/2023/10/30/eD/PITNZI36/"},
                           {"xmlns:zzu", "/xml/schematy/dziedzinowe/mf/2022/09/13/eD/ORDZU/"},
                           {"xmlns:zwt", "/xml/schematy/dziedzinowe/mf/2025/09/02/eD/PITWOT/"}});
    NaglowekZeznania(R, QStringLiteral("P_10"));

    xml::Element p1 = PodmiotPodatnika();
    // Taxpayer cells take the _podatnik suffix. The spouse given to Malzonek below takes _malz,
    // the same suffix Pozycje adds to the spouse's cells.
    const Osoba podatnik{R, QStringLiteral("_podatnik")};
    OsobaFizyczna(p1, podatnik, QString(), QStringLiteral("P_14"));
    AdresZamieszkania(p1, podatnik);

    Malzonek({R, QStringLiteral("_malz")}, QStringLiteral("P_26"));

    // Pozycje fills this node, which is created after the subject blocks and before Zakonczenie.
    Pozycje(DodajWezel(FRootNode, QStringLiteral("PozycjeSzczegolowe")));
    Zakonczenie(true);
    // PIT-36 passes the KWOTA_AUT cell as the last argument; PIT-36S passes 0 in that place.
    ZapiszZeznanie(R, "jeden_procent", false, F(R + "KWOTA_AUT"));
}

void TPit_36_XML::Pozycje(xml::Element p)
{
    const auto tekst = [&](const QString& poz, const QString& t) { DodajWezelTekst(p, poz, t); };
    // The third argument defaults to 2. It is given as 1 only for the jeden_procent amount.
    const auto kwota = [&](const char* poz, const char* komorka, int miejsca = 2) {
        DodajWezelKwota(p, QString::fromLatin1(poz), F(R + komorka), miejsca);
    };
    // flaga writes its bool node whatever the cell holds. jeden writes "1" only when its condition
    // holds, and nothing otherwise.
    const auto flaga = [&](const char* poz, const char* komorka) { DodajWezelBool(p, QString::fromLatin1(poz), B(R + komorka)); };
    const auto jeden = [&](const char* poz, bool warunek) {
        if (warunek)
            tekst(QString::fromLatin1(poz), QStringLiteral("1"));
    };

    // P_6 is written through the shared helper first, then the form's flags follow in the order
    // the calls below give.
    SposobOpodatkowania(p, R, QStringLiteral("P_6"));
    flaga("P_7", "sposob_art29");
    flaga("P_8", "sposob_art29_malz");
    Korekta(p, R, QStringLiteral("P_11"));
    flaga("P_36", "zwolnienie_art44_ust7a");
    flaga("P_37", "zwolnienie_art44_ust7a_malz");
    // The five-year exemption names the year it began; the form takes years
    // from 2020 on.
    for (const auto& [poz, pozRoku, pole, rok] :
         {std::tuple{"P_38", 581, "5lat_zwolnienie_art44_ust7f", "rok_zwolnienia_art44_ust7a"},
          std::tuple{"P_39", 582, "5lat_zwolnienie_art44_ust7f_malz", "rok_zwolnienia_art44_ust7a_malz"}}) {
        const int odRoku = I(R + rok);
        if (B(R + pole) && odRoku >= 2020) {
            jeden(poz, true);
            DodajWezelLiczba(p, QStringLiteral("P_58_%1").arg(pozRoku % 10), odRoku);
        }
    }
    flaga("P_40", "5lat_zwrot");
    flaga("P_41", "5lat_zwrot_malz");
    flaga("P_42", "zwolnienie_art21_ust1_1pkt63a");
    flaga("P_43", "zwolnienie_art21_ust1_1pkt63a_malz");
    flaga("P_44", "metoda_art14_ust1j");
    flaga("P_45", "metoda_art14_ust1j_malz");
    flaga("P_46", "metoda_art14b_ust2");
    // The calls are not in numeric order: the taxpayer's P_46 and P_48 come before the spouse's
    // P_47 and P_49, and P_52 to P_55 follow the same pattern.
    flaga("P_48", "rezygnacja_art14b_ust2");
    flaga("P_47", "metoda_art14b_ust2_malz");
    flaga("P_49", "rezygnacja_art14b_ust2_malz");
    flaga("P_50", "prowadzenie_ksiag_24a_ust5");
    flaga("P_51", "prowadzenie_ksiag_24a_ust5_malz");
    flaga("P_52", "kwartalne_zaliczki_44_ust3g");
    flaga("P_54", "uproszczone_zaliczki_44_ust6b");
    flaga("P_53", "kwartalne_zaliczki_44_ust3g_malz");
    flaga("P_55", "uproszczone_zaliczki_44_ust6b_malz");
    flaga("P_56", "sprawozdanie_apap");
    flaga("P_57", "sprawozdanie_apap_malz");
    // poz is 0 for the taxpayer and 1 for the spouse and is added to each base position. The
    // taxpayer gets 59, 61, 63, 65, 67, 69, 71, 73 and 75, and the spouse gets 60, 62, 64 and so
    // on.
    for (const auto& [s, poz] : {std::pair{"", 0}, std::pair{"_malz", 1}}) {
        const QString m = QString::fromLatin1(s);
        const bool mlodzi = B(R + "ulga_mlodzi" + m);
        jeden(poz ? "P_60" : "P_59", mlodzi);
        // The zwolnione_praktyki amount goes out only with ulga_mlodzi set and a value above zero.
        if (mlodzi && F(R + "zwolnione_praktyki" + m) > 0)
            DodajWezelKwota(p, Poz(71 + poz), F(R + "zwolnione_praktyki" + m), 2);
        // ulga_senior gives P_65 or P_66 only when ulga_mlodzi is not set, so with both flags set
        // only P_59 or P_60 appears.
        jeden(poz ? "P_66" : "P_65", !mlodzi && B(R + "ulga_senior" + m));
        // These two bools and the four amounts below are written for each person whatever their
        // values, zero or negative included.
        DodajWezelBool(p, Poz(61 + poz), B(R + "ulga_powrot" + m));
        DodajWezelBool(p, Poz(63 + poz), B(R + "ulga_4plus" + m));
        for (const auto& [numer, komorka] : {std::pair{67, "zwolnione_praca"}, std::pair{69, "zwolnione_zlecenie"},
                                             std::pair{73, "zwolnione_macierzynski"},
                                             std::pair{75, "zwolnione_pozarolnicza"}})
            DodajWezelKwota(p, Poz(numer + poz), F(R + komorka + m), 2);
    }

    // Income by source: the taxpayer's rows, then the spouse's.
    for (const bool malz : {false, true}) {
        for (const WierszDochodu& w : Dochody) {
            // The spouse takes the malzonek cell when one is given, or else the taxpayer's cell
            // with _malz. For item 77 the spouse reads doch_przych_praca_malz at 139; for item 79
            // the spouse reads doch_2_praca_dochod at 141.
            std::vector<QString> komorki;
            for (const PozycjaDochodu& d : w.pozycje)
                komorki.push_back(R + QLatin1String(!malz || !d.malzonek ? d.podatnik : d.malzonek) +
                                  (malz && !d.malzonek ? QStringLiteral("_malz") : QString()));
            // pomin starts true only for a two-index para and stays true only if both of its cells
            // are negative.
            bool pomin = w.para.size() == 2;
            for (const int i : w.para)
                pomin = pomin && F(komorki[size_t(i)]) < 0;
            // Any negative nieujemne cell then forces the skip, whatever para decided.
            for (const int i : w.nieujemne)
                pomin = pomin || F(komorki[size_t(i)]) < 0;
            if (pomin)
                continue;
            // i walks komorki in step with pozycje, so each value lands at its own item's
            // position.
            size_t i = 0;
            for (const PozycjaDochodu& d : w.pozycje)
                DodajWezelKwota(p, Poz(d.poz + (malz ? 62 : 0)), F(komorki[i++]), d.miejsca);
        }
    }

    for (const auto& [s, poz] : {std::pair{"podatnik", 201}, std::pair{"malz", 202}}) {
        const QString dochod = R + "dochod_dzieci_" + s;
        const QString zaliczka = R + "zaliczka_dzieci_" + s;
        // Both cells must be non-negative. The taxpayer writes positions 201 and 203, and the
        // spouse writes 202 and 204.
        if (F(dochod) >= 0 && F(zaliczka) >= 0) {
            DodajWezelKwota(p, Poz(poz), F(dochod), 2);
            DodajWezelKwota(p, Poz(poz + 2), F(zaliczka), 2);
        }
    }
    // The form has one text of the sources of past losses for both persons;
    // the schema takes no empty text and 240 characters at most.
    const QString zrodla = S(R + "straty_lata_ub_zrodla");
    for (const auto& [s, numer] : {std::pair{"", 1}, std::pair{"_malz", 2}}) {
        const QString strata = R + "straty_lata_ub" + s;
        // Each person's line needs the shared text and a non-negative loss. The taxpayer writes
        // P_205_1 and 206, the spouse P_205_2 and 207, with the same text in both.
        if (!Przytnij(zrodla).isEmpty() && F(strata) >= 0) {
            tekst(QStringLiteral("P_205_%1").arg(numer), PrzytnijTekst(zrodla, 240));
            DodajWezelKwota(p, Poz(205 + numer), F(strata), 2);
        }
    }
    Kwoty(p, R, Odliczenia);
    // The title and the amount go out together, only for an amount above zero. The title is cut to
    // 240 characters but is not tested for emptiness.
    if (F(R + "doliczenie_do_podatku") > 0) {
        tekst(QStringLiteral("P_297"), PrzytnijTekst(S(R + "doliczenie_do_podatku_tytul"), 240));
        kwota("P_298", "doliczenie_do_podatku");
    }
    Kwoty(p, R, Podatek);
    // Exactly one of P_308 and P_309 is written: a zero or negative roznica_podatek_zaliczki gives
    // P_309.
    if (F(R + "roznica_podatek_zaliczki") > 0)
        kwota("P_308", "roznica_podatek_zaliczki");
    else
        kwota("P_309", "roznica_zaliczki_podatek");
    // The two starts are 52 apart, at 310 and 362, and Skladki begins 52 after the second, at
    // P_414.
    Zaliczki30g(p, R, QStringLiteral("podatnik"), 310);
    Zaliczki30g(p, R, QStringLiteral("malzonek"), 362);
    Kwoty(p, R, Skladki);
    // Any non-zero amount, negative included, gives P_433; only exactly zero gives P_435. P_434
    // and P_436 follow whichever of the two was written.
    if (F(R + "kwota_do_zaplaty") != 0)
        kwota("P_433", "kwota_do_zaplaty");
    else
        kwota("P_435", "nadplata");
    kwota("P_434", "kwota_do_zaplaty_roznica");
    kwota("P_436", "nadplata_zwrot");
    // Each pattern carries %1 for the helper to fill. The starts are 12 apart, from 437 to 497,
    // and P_509 comes 12 after the last start.
    Miesiace(p, 437, R + "podatek_art44_ust1b_%1");
    Miesiace(p, 449, R + "podatek_art44_ust1b_%1_malz");
    Miesiace(p, 461, R + "podatek_art22e_%1");
    Miesiace(p, 473, R + "podatek_art22e_%1_malz");
    Miesiace(p, 485, R + "podatek_art44_ust1_1a_7_%1");
    Miesiace(p, 497, R + "podatek_art44_ust1_1a_7_%1_malz");
    kwota("P_509", "informacja_dochod_art45_ust3c");

    // Written only on a return that is not a correction, with an amount above zero and a number
    // that NumerKRS accepts. The number is cut to 10 characters.
    if (!czyKorekta && F(R + "jeden_procent") > 0 && NumerKRS(S(R + "krs"))) {
        tekst(QStringLiteral("P_510"), PrzytnijTekst(S(R + "krs"), 10));
        kwota("P_511", "jeden_procent", 1);
        const QString cel = S(R + "cel");
        if (!Przytnij(cel).isEmpty())
            tekst(QStringLiteral("P_512"), PrzytnijTekst(cel, 240));
        // The consent node is written only when the flag is set, never as false.
        if (B(R + "zgoda"))
            DodajWezelBool(p, QStringLiteral("P_513"), true, true);
    }
    Kontakt(p, R, "P_514", "P_515");
    // The first group of counts ends with P_518 and P_520, placed after P_531 by the table's
    // order.
    LiczbyZalacznikow(p, R, ZalacznikiPIT36);
    // The schema takes either the counts of PIT/D and PIT-2K or the details of
    // a PIT/D shown with another return, never both, and PIT-2K only beside
    // PIT/D.
    if (I(R + "zal_pitD") > 0) {
        tekst(QStringLiteral("P_522"), QStringLiteral("1"));
        if (I(R + "zal_pit2K") > 0)
            tekst(QStringLiteral("P_523"), QStringLiteral("1"));
    } else if ((B(R + "pitd_podatnik") || B(R + "pitd_malz")) &&
               (B(R + "pitd_pit28") || B(R + "pitd_pit36") || B(R + "pitd_pit37"))) {
        // Example: with zal_pitD at 0 and pitd_malz and pitd_pit37 set, P_533 is "2" and P_534 is
        // "3". With both persons flagged, P_533 is "1", and pitd_pit28 wins over pitd_pit36. P_523
        // is never written without P_522.
        tekst(QStringLiteral("P_533"), B(R + "pitd_podatnik") ? QStringLiteral("1") : QStringLiteral("2"));
        tekst(QStringLiteral("P_534"), B(R + "pitd_pit28")   ? QStringLiteral("1")
                                       : B(R + "pitd_pit36") ? QStringLiteral("2")
                                                             : QStringLiteral("3"));
        const QString nip = S(R + "nip_nazwiski_pitd");
        if (!Przytnij(nip).isEmpty())
            tekst(QStringLiteral("P_535"), PrzytnijTekst(nip, 240));
    }
    // The remaining counts come after the PIT/D block, not in numeric order with the first group.
    LiczbyZalacznikow(p, R, ZalacznikiPIT36Dalej);
    // The resignation flags are written only when an account number is left after Przytnij, and
    // each writes "1" or nothing.
    if (!Przytnij(S(R + "iban")).isEmpty()) {
        jeden("P_536_1", B(R + "rezygnacja_podatnik"));
        jeden("P_536_2", B(R + "rezygnacja_malz"));
    }
    RachunekBankowy(p, R, {"P_537A", "P_539_2", "P_538", "P_539_1"}, true);
    // The family-card flags come last and, like the flags above, write "1" or nothing.
    jeden("P_540_1", B(R + "karta_rodziny_podatnik"));
    jeden("P_540_2", B(R + "karta_rodziny_malz"));
}

// --- PIT-36S -----------------------------------------------------------------

void TPit_36S_XML::UstawStaleXML()
{
    StaleZeznania("PIT-36S", "PIT36S", "32", "PIT", "1-0E");
}

QString TPit_36S_XML::NazwaPlikuXML()
{
    return NazwaPlikuZeznania(R, "PIT_36S");
}

void TPit_36S_XML::GenerujXML()
{
    TZeznanieRoczne::GenerujXML();
    UstawAtrybutyKorzenia(QStringLiteral("/wzor/2025/09/25/13873/"),
                          {{"xmlns:xsi", "xsi"},
                           {"xmlns:etd", "/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/"},
                           {"xmlns:zb36x", "/xml/schematy/dziedzinowe/mf/2025/08/27/eD/PITB36X/"},
                           {"xmlns:zip36x", "/xml/schematy/dziedzinowe/mf/2023/11/06/eD/PITIP36X/"},
                           {"xmlns:zbr36x", "/xml/schematy/dziedzinowe/mf/2023/11/06/eD/PITBR36X/"},
                           {"xmlns:zzi36x", "/xml/schematy/dziedzinowe/mf/2023/11/06/eD/PITNZI36X/"},
                           {"xmlns:z36s", "/xml/schematy/dziedzinowe/mf/2023/11/06/eD/PITZ36S/"},
                           {"xmlns:ssr", "/xml/schematy/dziedzinowe/mf/2023/10/30/eD/SSER/"},
                           {"xmlns:zo3x", "/xml/schematy/dziedzinowe/mf/2025/08/27/eD/PITO3X/"},
                           {"xmlns:zg36s", "/xml/schematy/dziedzinowe/mf/2023/11/06/eD/PITZG36S/"},
                           {"xmlns:zmt36x", "/xml/schematy/dziedzinowe/mf/2023/11/06/eD/PITMIT36X/"},
                           {"xmlns:zpm36x", "/xml/schematy/dziedzinowe/mf/2023/11/06/eD/PITPM36X/"},
                           {"xmlns:zse36x", "/xml/schematy/dziedzinowe/mf/2023/11/06/eD/PITSE36X/"},
                           {"xmlns:zzu", "/xml/schematy/dziedzinowe/mf/2022/09/13/eD/ORDZU/"},
                           {"xmlns:zwt", "/xml/schematy/dziedzinowe/mf/2025/09/02/eD/PITWOT/"}});
    NaglowekZeznania(R, QStringLiteral("P_6"));

    // The deceased entrepreneur, by tax number only and without an address.
    xml::Element p1 = PodmiotPodatnika();
    OsobaPoNIP(p1, R, "NIP_PESEL_podatnik", QStringLiteral("etd:"), QString());

    Pozycje(DodajWezel(FRootNode, QStringLiteral("PozycjeSzczegolowe")));
    // PIT-36S closes with false where PIT-36 passes true.
    Zakonczenie(false);
    ZapiszZeznanie(R, "jeden_procent", false, 0);
}

void TPit_36S_XML::Pozycje(xml::Element p)
{
    const auto tekst = [&](const QString& poz, const QString& t) { DodajWezelTekst(p, poz, t); };
    const auto kwota = [&](const char* poz, const char* komorka, int miejsca = 2) {
        DodajWezelKwota(p, QString::fromLatin1(poz), F(R + komorka), miejsca);
    };
    const auto flaga = [&](const char* poz, const char* komorka) { DodajWezelBool(p, QString::fromLatin1(poz), B(R + komorka)); };

    Korekta(p, R, QStringLiteral("P_7"));
    // The year is written only with the doliczenia flag set and a year above zero. P_11 and P_19
    // go out together or not at all.
    const int odRoku = I(R + "rok_zwolnienia_art44_ust7a_zmarly");
    if (B(R + "doliczenia_art44_ust7fi7l") && odRoku > 0) {
        tekst(QStringLiteral("P_11"), QStringLiteral("1"));
        DodajWezelLiczba(p, QStringLiteral("P_19"), odRoku);
    }
    flaga("P_12", "zwolnienie_art14_1j");
    flaga("P_13", "roz_kursowe_14b_ust2");
    flaga("P_14", "rez_roz_kursowe_14b_ust2");
    flaga("P_15", "prow_kr_art24a_ust5");
    flaga("P_16", "kw_zal_art44_ust3g");
    flaga("P_17", "sprawozdanie_apap");
    flaga("P_18", "zwolnienie_art21_ust1_1pkt63a");
    // The business row is written whole or not at all: revenue, income and zaliczka must all be
    // non-negative, while cost and loss are not tested.
    if (F(R + "doch_1_dzial_przychod") >= 0 && F(R + "doch_1_dzial_dochod") >= 0 &&
        F(R + "doch_dzialanosc_zaliczka") >= 0) {
        kwota("P_20", "doch_1_dzial_przychod");
        kwota("P_21", "doch_1_dzial_koszt");
        kwota("P_22", "doch_1_dzial_dochod");
        kwota("P_23", "doch_1_dzial_strata");
        // Only this zaliczka amount takes 0 as the last argument in the row.
        kwota("P_24", "doch_dzialanosc_zaliczka", 0);
    }
    Kwoty(p, R, OdliczeniaPIT36S);
    if (F(R + "doliczenie_do_podatku") > 0) {
        tekst(QStringLiteral("P_51"), PrzytnijTekst(S(R + "doliczenie_do_podatku_tytul"), 240));
        kwota("P_52", "doliczenie_do_podatku");
    }
    Kwoty(p, R, PodatekPIT36S);
    // Exactly one of P_59 and P_60 is written, both with 0 as the last argument; a zero or
    // negative difference gives P_60.
    if (F(R + "roznica_podatek_zaliczki") > 0)
        kwota("P_59", "roznica_podatek_zaliczki", 0);
    else
        kwota("P_60", "roznica_zaliczki_podatek", 0);
    Zaliczki30g(p, R, QStringLiteral("podatnik"), 61);
    Kwoty(p, R, ZaliczkiPIT36S);
    // A non-zero amount, negative included, gives P_117; only exactly zero gives P_118.
    if (F(R + "kwota_do_zaplaty") != 0)
        kwota("P_117", "kwota_do_zaplaty", 0);
    else
        kwota("P_118", "nadplata", 0);
    // A single block starts at 119, and the next position written, P_131, is 12 further on.
    Miesiace(p, 119, R + "podatek_art22e_%1");
    // The same conditions as PIT-36's P_510 to P_513 apply here to P_131 to P_134: the KRS number
    // is cut to 10 characters and consent is written only as true.
    if (!czyKorekta && F(R + "jeden_procent") > 0 && NumerKRS(S(R + "krs"))) {
        tekst(QStringLiteral("P_131"), PrzytnijTekst(S(R + "krs"), 10));
        kwota("P_132", "jeden_procent", 1);
        const QString cel = S(R + "cel");
        if (!Przytnij(cel).isEmpty())
            tekst(QStringLiteral("P_133"), PrzytnijTekst(cel, 240));
        if (B(R + "zgoda"))
            DodajWezelBool(p, QStringLiteral("P_134"), true, true);
    }
    // Contact positions P_135 and P_136 come before the attachment counts that close the return.
    Kontakt(p, R, "P_135", "P_136");
    LiczbyZalacznikow(p, R, ZalacznikiPIT36S);
}

} // namespace davevo
