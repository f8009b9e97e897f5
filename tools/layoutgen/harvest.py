#!/usr/bin/env python3
"""Harvest the form-cell vocabulary from the design documents.

Scans the given markdown documents for every cell name that code addresses
("kom_...", "cb_...", the steering "ster_..." cells, the transfer-form
"lbl...Str<n>" cells and the few other names printed texts are reached by),
expands the name templates ("kom_pitO_pesel_dziecko<n>", ranges written as
"..._1" to "..._12"), assigns each name to its layout, and guesses from the
words around every mention how the name is used (ticked box, date, whole
units, share, count, text).  Where a writer table maps a name to an
e-declaration position "P_n" the position is recorded.

Output (stdout): a TSV with the columns
    layout  name  usage  position  type  estate  decimals  floor  note
sorted by layout and first mention.  `usage` is what the cell holds (money,
whole, tenths, ratio, fraction, integer, date, text, check, label ...);
`type`, `decimals` and `floor` say who sets it and what range its values
need, as kinds.py reads them from the calculation, writer and step
documents (C calculated, E entered, K constant, L written on load, - any;
"=2" exactly two decimals, "2" at least two; floor "0" clamped at 0, "-"
signed); `note` says why where the documents differ or a ruling settles it.
The file is committed as resources/layouts/harvest.tsv; the layout tests
hold every layout against it.  Rerun after the documents change:

    python3 tools/layoutgen/harvest.py DOCS/*.md > resources/layouts/harvest.tsv
"""
import os
import re
import sys
from collections import OrderedDict, defaultdict

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kinds  # noqa: E402

# ---------------------------------------------------------------- layouts
# Cell-name stem -> layouts that carry it.  The estate variants share the
# names of their base form.
STEMS = [
    ("kom_pit36L_", ["PIT36L", "PIT36LS"]), ("kom_pit36l_", ["PIT36L", "PIT36LS"]),
    ("kom_PIT36L_", ["PIT36L", "PIT36LS"]), ("cb_pit36L_", ["PIT36L", "PIT36LS"]),
    ("ster_pit36L_", ["PIT36L", "PIT36LS"]),
    ("kom_pit36_", ["PIT36", "PIT36S"]), ("cb_pit36_", ["PIT36", "PIT36S"]),
    ("ster_pit36_", ["PIT36", "PIT36S"]),
    ("kom_pit37_", ["PIT37"]), ("cb_pit37_", ["PIT37"]),
    ("kom_pit38_", ["PIT38"]), ("cb_pit38_", ["PIT38"]), ("ster_pit38_", ["PIT38"]),
    ("kom_pit39_", ["PIT39"]), ("cb_pit39_", ["PIT39"]), ("ster_pit39_", ["PIT39"]),
    ("kom_pit28B_", ["PIT28B"]),
    ("kom_pit28_", ["PIT28", "PIT28S"]), ("cb_pit28_", ["PIT28", "PIT28S"]),
    ("ster_pit28_", ["PIT28", "PIT28S"]),
    ("kom_pit2K_", ["PIT2K"]), ("kom_pit2k_", ["PIT2K"]),
    ("kom_pitBR_", ["PITBR"]), ("kom_pitbr_", ["PITBR"]), ("ster_pitBR_", ["PITBR"]),
    ("kom_pitB_", ["PITB"]),
    ("kom_pitDS_", ["PITDS"]), ("ster_pitDS_", ["PITDS"]),
    ("kom_pitDZ_", ["PITDZ"]), ("kom_PITDZ_", ["PITDZ"]),
    ("kom_pitD_", ["PITD"]),
    ("kom_pitIP_", ["PITIP"]),
    ("kom_pitMIT_", ["PITMIT"]), ("kom_pitMit_", ["PITMIT"]),
    ("kom_pitM_", ["PITM"]),
    ("kom_pitNZI_", ["PITNZI"]),
    ("kom_pitOP_", ["PITOP"]), ("cb_pitOP_", ["PITOP"]),
    ("kom_pitO_", ["PITO"]), ("ster_pitO_", ["PITO"]), ("lab_pitO_", ["PITO"]),
    ("kom_pitPM_", ["PITPM"]),
    ("kom_pitSSER_", ["SSER"]), ("cb_pitSSER_", ["SSER"]),
    ("kom_pitSE_", ["PITSE"]), ("kom_PITSE_", ["PITSE"]),
    ("kom_pitWOT_", ["PITWOT"]),
    ("kom_pitZG_", ["PITZG"]), ("ster_pitZG_", ["PITZG"]),
    ("kom_pitZ_", ["PITZ"]),
    ("kom_ordzu_", ["ORDZU"]),
    ("kom_pitCSR_", ["PITCSR"]),
    ("kom_pitRB_", ["PITRB"]),
    ("kom_pit11_", ["PIT11"]),
    ("kom_pit4r_", ["PIT4R"]), ("kom_PIT4R_", ["PIT4R"]),
    ("kom_pit8ar_", ["PIT8AR"]), ("kom_PIT8AR_", ["PIT8AR"]),
    ("kom_ift_", ["IFT1", "IFT1R"]),
    ("kom_nip7_", ["NIP7"]), ("kom_nip2_", ["NIP7"]), ("kom_NIPD_", ["NIP7"]),
    ("kom_zap3_", ["ZAP3"]),
    ("kom_cfr1_", ["CFR1"]), ("cb_cfr1_", ["CFR1"]), ("kom_sprMT_", ["CFR1"]),
    ("kom_DSF1_", ["DSF1"]), ("kom_dsf1_", ["DSF1"]),
    ("kom_pit16A_", ["PIT16A"]), ("kom_pit19A_", ["PIT19A"]),
    ("kom_upo_", ["EDEKL_UPO"]), ("kom_info_", ["EDEKL_UPO"]),
    ("kom_dane_", ["EDEKL_PODSUMOWANIE"]),
]
EXACT = {
    "kom_nr_referencyjny": ["EDEKL_PODSUMOWANIE"],
    "kom_wybrana_deklaracja": ["EDEKL_PODSUMOWANIE"],
    "kom_nip_pesel": ["IRB"],
    "kom_nr_rachunku": ["IRB"],
    "richTresc": ["EDEKL_UPO_BLAD"],
    # PIT-28 cells written without the form prefix
    "przy_art12_ust1_pkt4_lita": ["PIT28"],
    "przy_art12_ust1_pkt4_litbg": ["PIT28"],
    # the anti-avoidance correction box of the filing-purpose step
    "kom_korekta_1": ["PIT37"],
}
# Beginnings of names that lines join with a row number or a kind ("X" + i):
# no cells of their own.
PREFIX_ONLY = re.compile(r"^(kom_pitBR_koszty_kwa_26eust|kom_pitMIT_srodek|kom_pitO_(4plus_(podatnik|malzonek)|"
                         r"(data_ur|imie|nazwisko|pesel)_dziecko|(kod_kraju|nazwa|kwota_(podatnik|malzonek))_darowizna|"
                         r"liczba_miesiecy_(podatnik|malzonek)|przyslugujace_odliczenie_(podatnik|malzonek)))$")
# The steering names of the wizard steps are window controls, not cells;
# only these steer calculations inside the forms.
STER_CELLS = {"ster_pit28_przychod_85_najem_limit",
              "ster_pitO_IKZE_czy_wiekszy_limit_pod",
              "ster_pitO_IKZE_czy_wiekszy_limit_mal"}

# Transfer forms: cells per copy and the copies each layout holds.
TRANSFER_CELLS = ["lblZnacznikWStr", "lblZnacznikPStr", "lblNazwaOrganuStr",
                  "lblNazwaOrganuCDStr", "lblRachunekStr", "lblWalutaStr",
                  "lblKwotaStr", "lblSlownieStr", "lblNazwaZobowiazanegoStr",
                  "lblNazwaZobowiazanegoCDStr", "lblNIPStr", "lblTypIdentyfStr",
                  "lblSymbolStr", "lblIdentyfZobowiazaniaStr", "lblOkresStr",
                  "lblOplataStr"]
TRANSFER_TEXTS = ["lblDlaKogoStr", "lblDataStr", "lblPieczatkaStr", "lblPaser1Str",
                  "lblPaser2Str", "lblPaser3Str"]
TRANSFER_LAYOUTS = ["PRZEL_PODATEK_1", "PRZEL_PODATEK_2", "PRZEL_PODATEK_4"]

# Estate returns and their printed names: they share the base form's cell
# names; the harvest marks the names their own Parts use.
ESTATES = {"PIT36S": "PIT-36S", "PIT36LS": "PIT-36LS", "PIT28S": "PIT-28S"}

ALL_LAYOUTS = sorted({l for _, ls in STEMS for l in ls} | {l for ls in EXACT.values() for l in ls}
                     | set(TRANSFER_LAYOUTS) | {"IRB", "EDEKL_UPO_BLAD"})


def layouts_of(name):
    if name in EXACT:
        return EXACT[name]
    best = None
    for stem, ls in STEMS:
        if name.startswith(stem) and (best is None or len(stem) > len(best[0])):
            best = (stem, ls)
    return best[1] if best else []


# ------------------------------------------------------------ templates
# Values of placeholders that the surrounding text gives only in words.
OWN_RATES = ["3", "55", "85", "10", "12", "125", "14", "15", "17"]
ART17_RATES = ["2"] + OWN_RATES
PIT28_COLUMNS = ART17_RATES + ["85_najem", "125_najem"]
MONTHS = [str(i) for i in range(1, 13)]
ROMAN12 = ["I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"]
MANUAL = [
    # (regex on the template, values for every placeholder)
    (r"^kom_pit28_.*<suffix>", PIT28_COLUMNS),
    (r"^kom_pit28_.*<r>", ART17_RATES + ["85_najem", "125_najem"]),
    (r"^kom_pit28B_.*<[rR]>", OWN_RATES),
    (r"^kom_pit28B_.*<suffix>", OWN_RATES),
    (r"^kom_pit28B_spolka_<[ks]>", ["1", "2"]),
    (r"^kom_pit28B_.*_sp<k>", ["1", "2"]),
    (r"^kom_pit16A_.*<m>", ROMAN12),
    (r"^kom_pit19A_.*<q>", ["I", "II", "III", "IV"]),
    (r"^kom_pitB_spolk[ai]_.*<[ns]>", ["1", "2"]),
    (r"^kom_pitO_.*dziecko<[nik]>", [str(i) for i in range(1, 7)]),
    (r"^kom_pitO_.*(miesiecy|4plus)_(podatnik|malzonek)<[nik]>", [str(i) for i in range(1, 7)]),
    (r"^kom_pitO_.*darowizna<[ni]>", [str(i) for i in range(1, 9)]),
    (r"^kom_pitO_przyslugujace_odliczenie_", [str(i) for i in range(1, 7)]),
    (r"^kom_pitDZ_.*dziecko<[nk]>", [str(i) for i in range(1, 7)]),
    (r"^kom_pitDS_dzial_zaliczka_<m>", MONTHS),
    (r"^kom_pitDS_.*_<n>$", ["1", "2", "3"]),
    (r"^kom_pitMIT_srodek<s>", ["1", "2", "3", "4"]),
    (r"^kom_pitMIT_.*<m>", MONTHS),
    (r"^kom_pitNZI_.*<[ns]>", ["1", "2", "3", "4", "5"]),
    (r"^kom_pitPM_.*<[nis]>", ["1", "2", "3", "4", "5"]),
    (r"^kom_pitRB_.*<n>", ["1", "2", "3", "4", "5"]),
    (r"^kom_pitSE_.*<[nj]>", ["1", "2"]),
    (r"^kom_pitWOT_.*<n>", ["1", "2", "3", "4"]),
    (r"^kom_pitZG_<k>", ["A", "B", "C"]),
    (r"^kom_pit36L?_.*<m>", MONTHS), (r"^kom_pit36l_.*<m>", MONTHS),
    (r"^kom_pit4r_.*<m>", [f"{m:02d}" for m in range(1, 13)]),
    (r"^kom_ift_stawka_podatku_<section>", ["zeglug", "dywidendy", "odsetki", "naleznosci_lic", "wolnezawodyi",
                                            "dyrektorzy", "artysci", "emerytury", "inne", "art29", "art_30",
                                            "art30a"]),
    (r"^kom_pitBR_koszty_kwa_nieodl.*<[ni]>", ["1", "2", "3", "4", "5", "6"]),
    (r"^kom_pitBR_koszty_kwa_<kind>", ["26eust2pkt1", "26eust2pkt2", "26eust2pkt2a", "26eust2pkt3", "26eust2pkt4",
                                       "26eust2pkt4a", "26eust2pkt5", "26eust2a", "26eust3"]),
]

NAME_RE = re.compile(r"(?<![A-Za-z0-9_<>.])((?:kom|cb|ster|lab_pitO)_[A-Za-z0-9_<>ąćęłńóśźż]*[A-Za-z0-9>ąćęłńóśźż](?:___)?(?![A-Za-z0-9_<>{])"
                     r"|przy_art12_ust1_pkt4_lit(?:a|bg)|richTresc"
                     r"|lbl[A-Z][A-Za-z]*Str(?:[1-4]|<n>)?)")
RANGE_RE = re.compile(r"[`\"]?((?:kom|cb)_[A-Za-z0-9_]+)[`\"]?\s*(?:\.\.\.|…|to|through)\s*"
                      r"[`\"]?((?:kom|cb)_[A-Za-z0-9_]+|_[A-Za-z0-9]+)[`\"]?")
PLACE_RE = re.compile(r"<([A-Za-z]+)>")
HINT_RES = [
    re.compile(r"`?<?([a-z])>?`?\s*=\s*`?(\w+)`?\s*(?:to|\.\.)\s*`?(\w+)`?"),
    re.compile(r"\b([a-z])\s+(?:from|=)\s+(\d+)\s+to\s+(\d+)"),
]
ROMAN = {v: i for i, v in enumerate(ROMAN12, 1)}


FRAGMENT_RE = re.compile(r"(?<![A-Za-z0-9_<>.])((?:kom|cb)_[A-Za-z0-9_]*_)(?![A-Za-z0-9_<>{])")
BRACE_RE = re.compile(r"((?:kom|cb)_[A-Za-z0-9_]*)\{([^}]*)\}([A-Za-z0-9_]*)")
CONCAT_RE = re.compile(r"[\"`]((?:kom|cb)_[A-Za-z0-9_]*_)[\"`]\s*(?:\+\s*([A-Za-z]+)(?:\s*\+\s*[\"`]([A-Za-z0-9_]+)[\"`])?|([A-Z])\b)")
MM = [f"{m:02d}" for m in range(1, 13)]


def values_for(var, text):
    """The values a loop variable takes, as the sentence states them
    ("for j = 1, 2, 3", "k = 1 to 6", "m = 1 … 12", "M of I … XII",
    "Q in I, II, III, IV and \"razem\"")."""
    m = re.search(r"\b" + re.escape(var) + r"\s*(?:=|in|of)\s*([^;:()|]+)", text)
    if not m:
        m = re.search(r"\b(?:rows|row|for)\s+" + re.escape(var) + r"\s*=\s*([^;:()|]+)", text)
    if not m:
        return []
    seg = m.group(1)
    out = []
    for a, b in re.findall(r"\b(\d+|[IVX]+)\s*(?:to|…|\.\.\.?)\s*(\d+|[IVX]+)\b", seg):
        out += [x[1:] for x in expand_range("x" + a, "x" + b)]
    if not out:
        out = re.findall(r"\b(\d+|[IVX]{1,4})\b", seg)
    out += re.findall(r"\"(razem)\"", seg)
    return list(OrderedDict.fromkeys(out))


def prefix_names(line, stem, context=""):
    """Names that a line builds from prefixes: brace lists, concatenations
    with a loop variable, the monthly columns of the payer returns."""
    out = []
    for m in BRACE_RE.finditer(line):
        for item in m.group(2).split(","):
            out.append(m.group(1) + item.strip() + m.group(3))
    for m in CONCAT_RE.finditer(line):
        prefix, var, suffix, letter = m.group(1), m.group(2), m.group(3) or "", m.group(4)
        vals = values_for(var or letter, line) or values_for(var or letter, context)
        if not vals and (var or letter) in ("m", "M") and "month" in line:
            vals = [str(i) for i in range(1, 13)]
        out += [prefix + v + suffix for v in vals]
    frags = FRAGMENT_RE.findall(line)
    for f in frags:
        low = f.lower()
        if low.startswith(("kom_pit4r_", "kom_pit8ar_")) and low not in ("kom_pit4r_", "kom_pit8ar_"):
            out += [f + mm for mm in MM]
    if "followed by the month number 1 to 12" in line:
        for f in frags:
            for v in [str(i) for i in range(1, 13)] + (["razem"] if "razem" in line else []):
                out.append(f + v)
                if "malzonek" in line and "podatnik" in f:
                    out.append(f.replace("podatnik", "malzonek") + v)
    # a stem with a list of endings: "the stem `kom_pitRB_`: `_cel_2`, `_rok`, ..."
    stems = re.findall(r"stem [\"`]((?:kom|cb)_[A-Za-z0-9]+_)[\"`]", line)
    if stems:
        for end in re.findall(r"`(_[A-Za-z0-9_]+)`", line):
            out += [st[:-1] + end for st in stems]
    # cells given without their common stem
    if stem:
        for tok in re.findall(r"`([a-z][a-z0-9_]*(?:<[a-z]>)?)`", line):
            if "_" in tok and not tok.startswith(("kom_", "cb_", "ster_")):
                if "<" in tok:
                    var = tok[tok.index("<") + 1]
                    out += [stem + tok.replace(f"<{var}>", v) for v in values_for(var, line)]
                else:
                    out.append(stem + tok)
    return out


def expand_range(a, b):
    """'x_1' .. 'x_12' -> all names between; also Roman numerals."""
    if b.startswith("_"):
        b = re.sub(r"_[A-Za-z0-9]+$", b, a) if re.search(r"_[A-Za-z0-9]+$", a) else a
    ma = re.match(r"^(.*?)(\d+|[IVX]+)(\D*)$", a)
    mb = re.match(r"^(.*?)(\d+|[IVX]+)(\D*)$", b)
    if not ma or not mb or ma.group(1) != mb.group(1) or ma.group(3) != mb.group(3):
        return []
    x, y = ma.group(2), mb.group(2)
    if x.isdigit() and y.isdigit():
        lo, hi = int(x), int(y)
        if 0 < hi - lo <= 40:
            return [f"{ma.group(1)}{i}{ma.group(3)}" for i in range(lo, hi + 1)]
    elif x in ROMAN and y in ROMAN:
        return [f"{ma.group(1)}{ROMAN12[i - 1]}{ma.group(3)}" for i in range(ROMAN[x], ROMAN[y] + 1)]
    return []


# ---------------------------------------------------------------- usage
WRITER_FORMS = [  # words of a writer table row -> use of the cell
    (r"\bflag\b|^\s*\"[12]\"\s*$", "check"),
    (r"0 dec|\bwhole\b", "whole"),
    (r"\btenths\b|1 dec", "tenths"),
    (r"\btext\b", "text"),
    (r"\bdate\b|DataXML", "date"),
    (r"\bcount\b|\binteger\b", "integer"),
    (r"\bamount\b", "money"),
]


DECLARED = {"text": "text", "date": "date", "integer": "integer", "amount": "money", "money": "money",
            "whole": "whole", "box": "check", "check": "check", "flag": "check"}


def declared_types(cells):
    """Table cells "a", "b" | text, date: the type each listed name is declared with."""
    out = {}
    for i in range(1, len(cells)):
        items = [k.strip().lower() for k in cells[i].split(",")]
        if not all(re.fullmatch(r"(text|date|integer|amount|money|whole|check box(es)?|box|flag)( \d+)?", k)
                   for k in items):
            continue
        kinds = ["check" if k.startswith("check") else k.split(" ")[0] for k in items]
        # the cells of names just before: one or several columns of the same length
        j = i - 1
        while j >= 0:
            names = [x for x in NAME_RE.findall(cells[j]) if "<" not in x]
            if not names:
                break
            if len(kinds) == 1:
                for nm in names:
                    out.setdefault(nm, DECLARED[kinds[0]])
            elif len(names) == len(kinds):
                for nm, k in zip(names, kinds):
                    out.setdefault(nm, DECLARED[k])
            else:
                break
            j -= 1
    return out


def usage_of(name, windows, writer_form, declared=None):
    """Guess the cell's use from the writers, the name and the words around its mentions."""
    n = name.lower()
    if name.startswith("lbl"):
        return "float" if "Oplata" in name else "text"
    if name == "richTresc":
        return "rich"
    if name.startswith("lab_"):
        return "label"
    # PIT-11's "_nie" cells are the amounts of the retirement-age rows, not "no" boxes
    if re.match(r"kom_pit11_(przy|koszt|dochod|zaliczka)_(\w+_)?nie$", n):
        return "money"
    if re.match(r"kom_pit8ar_pod_odszkod_\d\d$", n):
        return "money"  # a monthly tax amount ("odszkod" is no postal code)
    if re.match(r"kom_pit11_przy_art20ust1_opis_\d$", n):
        return "text"  # the kind of revenue, written as a text of 100 characters
    if re.match(r"kom_pit11_(kup_\d|zal_pitr\d)$", n):
        return "check"
    if re.search(r"_cel_\d$|_korekta_\d$|_korekty_\d$|_sposob_\d$|_rodzaj_\d$|zgoda$|_plec_|_zgloszenie_|"
                 r"_ulga_4plus(_malz)?$|_(tak|nie)(_\d+)?$|_czy_|"
                 # the change marks of the registration forms and the NIP-7 status boxes read as ticked
                 r"_zmiana$|^kom_nip7_(podatnik|platnik)_podatku$|^kom_pitop_wycowfanie_zgody$|^kom_pitrb_wielkosc_\d$", n) or n.startswith(("cb_", "ster_pito")):
        return "check"
    # boxes the checker reads as ticked: the five-year exemption, the PIT/D form boxes of the returns,
    # the PIT/BR answers and kinds of research, the employment periods of the PIT/WOT soldiers, the
    # return and senior relief boxes of PIT-36L and PIT-28 and the PIT-28 art. 21 exemption options;
    # boxes the writers read as ticked: the PIT-28 quarterly payment and revenue-date method, the
    # statements of PIT-36L and PIT-36LS on methods, elections and the exemption of art. 21 ust. 1 pkt 63b
    if re.search(r"^kom_pit36_5lat_zwolnienie_art44_ust7f(_malz)?$|_pitd_pit\d\d$|^kom_pitbr_(micro|badania_naukowe|"
                 r"prace_rozwojowe)_\d$|_zatr_(caly|niepelny)_rok_\d$|^kom_pit(36l|28)_ulga_(powrot|senior)$|"
                 r"^kom_pit28_zwolnieni_art21_ust613_\d$|^kom_pit28_dodatkowe_(kwartalny_sposob|metoda_ustalania_daty)$"
                 r"|^kom_pit36l_(5lat_zwrot|metoda_art14_ust1j|prowadzenie_ksiag_24a_ust5|sprawozdanie_apap|"
                 r"zwolnienie_art21_ust1_1pkt63b|zwolnienie_art14_1j|ksiegi_rachunkowe|kwartalne_zaliczki)$", n):
        return "check"
    if n == "kom_pit28_zal_pitd___":
        return "text"  # the name and number of the other return of the PIT/D statement
    if re.search(r"_rodzaj_dspr_(sam|spo)_\d$", n):
        return "text"  # the kind of production of a special department
    if re.fullmatch(r"kom_pitrb_kosztyart52jbust8_rok\d?", n):
        return "integer"  # the year of an earlier year's costs
    if declared:
        return declared
    if writer_form:
        return writer_form
    said = " ".join(windows)
    if re.search(re.escape(name) + r"[\"`]?\s*(\(`?SetAsString|\((kind )?texts?\))", said):
        return "text"
    # how the writers read it: "text of the cell X", "date of X", "amount of X"
    for word, use in (("text", "text"), ("date", "date"), ("amount", "money")):
        if re.search(r"\b" + word + r"(\(\d+\))? of (the )?(cell |date cell )?[\"`]" + re.escape(name) + r"[\"`]", said):
            return use
    if re.match(r"kom_(upo|info|dane|nr_|wybrana|nip_pesel)", name):
        return "text"  # printed receipt and sheet values arrive as texts
    if re.search(r"_tytul$|_nazwa$|_opis$|_rodzaj$|_tresc$|uzasadn|(^|_)(kraj|kod_kraju|nazwa|nazwisko|imie|pesel|regon|ulica|fax|faks|telefon|e?mail)(_|\d|$)", n) \
            and not re.search(r"liczba|kwota|ile|przych|dochod|koszt|podatek", n):
        return "text"
    if re.search(r"_4plus_(podatnik|malzonek)\d*$|_rodz_inwest_", n):
        return "check"
    amount = re.search(r"przych|dochod|koszt|kwota|kwoty|podatek|podatku|zaliczk|skladk|odlicz|ulga_|ulgi|"
                       r"wartosc|wydatk|darowizn|strata|straty|razem|suma|nadplat|zaplaty|ryczalt|przy_", n)
    if re.search(r"(^|_)data(_|$)|_data_|date_|_dnia|dataurodzenia|_data$|_termin_", n):
        return "date"
    if not amount and re.search(r"nazw|imie|nazwisk|ulica|miejscow|gmina|powiat|wojew|kraj|_kod|kod_|nip|pesel|regon|"
                 r"urzad|email|mail|telefon|faks|_nr|nr_|numer|adres|_dom_|_dom$|miasto|miejsc|iban|swift|krs|_cel$|cel_szczeg|opis|"
                 r"seria|obywatel|pkd|waluta|symbol|podpis|metoda|skladnik|dokument|skrot|stempel|"
                 r"struktur|_info_|deklaracja|identyf|_lokal|_domu|okreslenie|posiadacz|tytul", n):
        return "text"
    if re.search(r"udzial(?!y)|procent|stawka|wskaznik|proporcj", n):
        return "ratio"
    q = re.escape(name)
    text = " ".join(windows)
    if re.search(r"(check[- ]?box(es)?|\bbox(es)?)\W{1,3}" + q + r"|" + q +
                 r"\W{1,3}(is |are |was )?(ticked|checked|unticked)|" + q + r"\W{1,3}\.?AsBoolean", text):
        return "check"
    if re.search(r"(^|_)(rok|liczba|ile|ilosc|miesiecy|miesiace|lata|zal)(_|\d|$)|_rok\d|_lat$", n) and \
            not re.search(r"kwota|przychod|dochod|koszt|podatek", n):
        return "integer"
    low = text.lower()
    if re.search(q.lower() + r"[^|;.]{0,80}(whole units|whole zlot|whole złot|zaokraglij\(0)", low) or \
            re.search(r"zaokraglij\(0, [^)]{0,10}" + q.lower(), low):
        return "whole"
    return "money"


def main(paths):
    docs = []
    for p in paths:
        with open(p, encoding="utf-8") as f:
            docs.append((p, f.read().splitlines()))

    literal = OrderedDict()   # name -> list of context windows
    templates = OrderedDict()  # template -> list of lines
    positions = defaultdict(dict)  # name -> {layout: "P_n"}
    writer_forms = {}
    declared = {}
    estate_own = set()  # (estate layout, lower-case name) the estate's own Parts and lines name
    calc_windows = {}  # name -> its mentions in the calculation Parts
    part_layouts = []

    for path, lines in docs:
        part_forms = []
        stem = None
        in_calc = False
        recent = []
        lead = ""  # the sentence before a table: its loop variables hold for every row
        for ln in lines:
            recent = (recent + [ln])[-12:]
            if not ln.lstrip().startswith("|") and ln.strip():
                lead = ln
            if ln.startswith("# Part"):
                stem = None
                in_calc = ln.startswith("# Part 4.")
                forms = re.findall(r"(PIT-\d+[A-Z]*|PIT/[A-Z]+|PIT-28/B|SSE-R|ORD-ZU|IFT-1R?|NIP-7|ZAP-3|"
                                   r"DSF-1|CFR-1)", ln)
                part_forms = [f.replace("PIT-28/B", "PIT28B").replace("-", "").replace("/", "") for f in forms]
                continue
            estates = [e for e, printed in ESTATES.items() if e in part_forms or printed in ln]
            if estates:
                for nm in NAME_RE.findall(ln) + prefix_names(ln, stem, " ".join(recent)):
                    for e in estates:
                        estate_own.add((e, nm.lower()))
            sm = re.search(r"given without the common stem \"((?:kom|cb)_[A-Za-z0-9]+_)\"", ln)
            if sm:
                stem = sm.group(1)
            loop = lead if re.search(r"\bfor [a-z] = ", lead) else ""
            for nm in prefix_names(ln, stem, " ".join(recent) + " " + loop):
                literal.setdefault(nm, []).append(ln[:300])
            if stem:
                # bare names with their positions: "P_29 `przy_praca1`" (not the last
                # position of a range or list, "P_95 to P_98 | `skl_spol`, ...")
                for pm in re.finditer(r"\b(P_\d+[A-Za-z0-9_]*)[\"`]?\s*`([a-z][a-z0-9_]*)`|"
                                      r"(?<!to )(?<!, )(?<!and )\b(P_\d+[A-Za-z0-9_]*)[\"`]?\s*\|\s*`([a-z][a-z0-9_]*)`", ln):
                    pos, bare = (pm.group(1), pm.group(2)) if pm.group(1) else (pm.group(3), pm.group(4))
                    nm = stem + bare
                    for l in layouts_of(nm):
                        positions[nm].setdefault(l, pos)
            for m in NAME_RE.finditer(ln):
                nm = m.group(1)
                # a stem ends with "_"; the PIT-28 PIT/D text cell is named with three
                if (nm.endswith("_") and not nm.endswith("___")) or nm.endswith("Click"):
                    continue
                w = ln[max(0, m.start() - 100): m.end() + 100]
                if in_calc and "<" not in nm:
                    calc_windows.setdefault(nm, []).append(w)
                if "<" in nm:
                    templates.setdefault(nm, []).append(ln)
                else:
                    literal.setdefault(nm, []).append(w)
            for m in RANGE_RE.finditer(ln):
                for nm in expand_range(m.group(1), m.group(2)):
                    literal.setdefault(nm, []).append(ln[max(0, m.start() - 160): m.end() + 160])
            if ln.startswith("|"):
                for nm, k in declared_types(ln.split("|")).items():
                    declared.setdefault(nm, k)
                # printed texts that code reaches by name are no cells
                if "plain text object" in ln.split("|")[1]:
                    for nm in NAME_RE.findall(ln):
                        declared[nm] = "label"
            for lm in re.finditer(r"label memo [\"`]([A-Za-z0-9_]+)[\"`]", ln):
                declared[lm.group(1)] = "label"
            # writer tables: | "P_n" | ... cell names ... |
            tm = re.match(r"^\|\s*[\"`]?(P_\d+[A-Za-z0-9_]*)[\"`]?\s*\|(.*)$", ln)
            if tm:
                names = [x for x in NAME_RE.findall(tm.group(2)) if "<" not in x]
                if len(names) == 1:
                    nm = names[0]
                    rest = tm.group(2).replace(nm, "")
                    for frx, use in WRITER_FORMS:
                        if re.search(frx, rest.split("|")[0]) or re.search(frx, rest):
                            writer_forms.setdefault(nm, use)
                            break
                    lays = layouts_of(nm)
                    target = [l for l in part_forms if l in lays] or lays
                    for l in target:
                        positions[nm].setdefault(l, tm.group(1))

    # expand templates
    origins = defaultdict(set)  # lower-case name -> lower-case templates it comes from
    unresolved = []
    for t, lines in templates.items():
        holders = PLACE_RE.findall(t)
        if not t.startswith(("kom_pit", "kom_ift", "kom_ordzu", "kom_nip", "kom_zap", "kom_DSF",
                             "kom_PIT", "cb_pit", "lbl")) or any(h in ("form", "f", "F", "item", "Form")
                                                                  for h in holders):
            continue  # generic patterns of the naming rules
        if t.startswith("lbl"):
            continue  # transfer forms are listed below
        values = []
        for rx, vals in MANUAL:
            if re.search(rx, t):
                values = vals
                break
        hint_vals = []
        for ln in lines:
            for hr in HINT_RES:
                for hm in hr.finditer(ln):
                    if hm.group(1) in holders or len(holders) == 1:
                        hint_vals += expand_range("x" + hm.group(2), "x" + hm.group(3))
        hint_vals = [v[1:] for v in hint_vals]
        # values seen in expanded literal names of the same shape
        rx = re.compile("^" + PLACE_RE.sub(lambda _: "([A-Za-z0-9]+(?:_najem)?)", re.escape(t).replace(r"\<", "<").replace(r"\>", ">")) + "$")
        seen = []
        for nm in literal:
            mm = rx.match(nm)
            if mm:
                seen.append(mm.groups())
        vals = list(OrderedDict.fromkeys(values + hint_vals))
        if not vals and not seen:
            unresolved.append(t)
            continue
        combos = set()
        if vals:
            if len(holders) == 1:
                combos |= {(v,) for v in vals}
            elif len(holders) == 2:
                # the second placeholder of the partnership tables is the rate
                first = [c[0] for c in seen] or ["1", "2"]
                if re.search(r"<[ks]>.*<[rR]>|<[rR]>.*<k>", t):
                    ks = ["1", "2"]
                    if t.index("<") == t.find("<k>") or t.index("<") == t.find("<s>"):
                        combos |= {(k, r) for k in ks for r in OWN_RATES}
                    else:
                        combos |= {(r, k) for r in OWN_RATES for k in ks}
                else:
                    combos |= {(a, b) for a in first for b in vals}
        # names of this shape mentioned literally are the template's too
        # only where the template's values give them
        for c in sorted(combos | set(seen)):
            nm = t
            for v in c:
                nm = PLACE_RE.sub(v, nm, count=1)
            literal.setdefault(nm, []).extend(lines[:3])
            if c in combos or not vals:
                origins[nm.lower()].add(t.lower())

    rows = []
    order = 0
    for nm, wins in literal.items():
        if nm.startswith("ster_") and nm not in STER_CELLS:
            continue
        if nm.startswith("lbl") or PREFIX_ONLY.match(nm):
            continue
        lays = layouts_of(nm)
        if not lays:
            continue
        use = usage_of(nm, wins, writer_forms.get(nm), declared.get(nm))
        q = re.escape(nm)
        # calculated: a calculation assigns it; the wizard steps write entered values
        text = " ".join(calc_windows.get(nm, []))
        calc = bool(re.search(q + r"[\"`]?\s*(:=|\|\s*calculated|\(calculated|, calculated)", text)) and \
            not re.search(q + r"[\"`]?\s*(\(editable|\|\s*editable|, editable|\|\s*hidden editable)", text)
        for l in lays:
            rows.append((l, order, nm, use, positions.get(nm, {}).get(l, ""), "C" if calc else "E"))
        order += 1
    # transfer forms: one set of cells per copy 1..4
    for l in TRANSFER_LAYOUTS:
        for n in range(1, 5):
            for c in TRANSFER_CELLS:
                rows.append((l, order, f"{c}{n}", "float" if c == "lblOplataStr" else "transfer", "", "E"))
                order += 1
            for c in TRANSFER_TEXTS:
                rows.append((l, order, f"{c}{n}", "label", "", "E"))
                order += 1
    # Cells are looked up without regard to letter case, so one cell serves
    # every spelling of a name: keep the spelling mentioned most often.
    mentions = {nm: len(w) for nm, w in literal.items()}
    best = {}
    for r in rows:
        key = (r[0], r[2].lower())
        if key not in best or mentions.get(r[2], 0) > mentions.get(best[key][2], 0):
            best[key] = r if key not in best else (r[0], best[key][1], r[2], best[key][3] if best[key][3] != "money"
                                                    else r[3], best[key][4] or r[4], best[key][5])
        elif best[key][3] == "money" and r[3] != "money" or not best[key][4] and r[4]:
            b = best[key]
            best[key] = (b[0], b[1], b[2], r[3] if b[3] == "money" else b[3], b[4] or r[4], b[5])
    rows = sorted(best.values(), key=lambda r: (r[0], r[1]))
    evidence = defaultdict(list)
    def built_names(text):
        out = prefix_names(text, None)
        for m in RANGE_RE.finditer(text):
            out += expand_range(m.group(1), m.group(2))
        return out

    for tok, e in kinds.scan(docs, extra_names=built_names).items():
        evidence[tok.lower()].extend(e.items)
    out = sys.stdout
    out.write("# layout\tname\tusage\tposition\ttype (C calculated, E entered, K constant, L loaded, - any)"
              "\testate (own: named by the estate's Parts)\tdecimals (=N exactly)\tfloor (0 clamped, - signed)\tnote\n")
    for l, _, nm, use, pos, typ in rows:
        own = "own" if (l, nm.lower()) in estate_own else ""
        items = list(evidence.get(nm.lower(), []))
        for t in origins.get(nm.lower(), ()):
            items += evidence.get(t, [])
        if not any(i[0] == "calc" for i in items):
            # the spouse's cell, a further kind or column of a row: as the cell it repeats
            for base in kinds.repeated(nm.lower()):
                items += evidence.get(base, [])
        k_typ, k_use, k_dec, k_floor, note = kinds.ruled(l, nm, kinds.verdict(l, items))
        if os.environ.get("KINDS_DEBUG"):
            sys.stderr.write(f"EV\t{l}\t{nm}\t" + " | ".join(f"{i[0]}:{i[1]}:{i[5][:40]}" for i in items if i[0] != "step") + "\n")
        if k_use and use not in ("label", "rich", "transfer", "float"):
            use = k_use
        if use == "money" and k_dec == "=0":
            use = "whole"
        elif use == "whole" and k_dec and k_dec.lstrip("=") != "0":
            use = "money"
        dec = k_dec or ("" if l in kinds.OWN_DECIMALS else {"money": "2", "whole": "0", "tenths": "1"}.get(use, ""))
        if use in ("text", "date", "check", "label", "rich", "transfer"):
            dec = ""
        out.write(f"{l}\t{nm}\t{use}\t{pos}\t{k_typ}\t{own}\t{dec}\t{k_floor or ''}\t{note}\n")
    for t in unresolved:
        sys.stderr.write(f"unresolved template: {t}\n")
    counts = defaultdict(int)
    for r in rows:
        counts[r[0]] += 1
    for l in ALL_LAYOUTS:
        sys.stderr.write(f"{l}\t{counts[l]}\n")
    sys.stderr.write(f"total\t{len(rows)}\n")


if __name__ == "__main__":
    main(sys.argv[1:])
