"""What the design documents say of each cell's kind.

Reads the calculation, writer and wizard-step documents for three things a
layout cell must agree with:

- who sets it: a calculation assigns it on every pass ("C": calculated,
  read-only on screen, not saved), a person or the wizard enters it ("E":
  editable, saved with the set), or the load writes it from the wizard's
  person data and nobody edits it ("K": constant);
- what it holds: amount, whole units, count, percentage or share, date,
  text, check box, with the decimals the documents give;
- whether its value may fall below 0 ("floor" 0: the layout clamps at 0;
  "-": signed, the layout must not clamp).

Every mention is kept as evidence with the kind of document it came from;
`verdict` weighs them.  Where the documents disagree the calculation that
assigns the cell decides.  Cases the words alone cannot settle are ruled in
RULINGS with the reason, which harvest.tsv carries as the row's note.
"""
import re
from collections import defaultdict

# ------------------------------------------------------------ documents
# Kind of document by the number of its section heading.
AREAS = [(r"^4\.", "calc"), (r"^[67]\.", "step"), (r"^[89]\.", "writer"), (r"^5\.", "check"),
         (r"^10\.14[34]", "step")]


def area_of(number):
    for rx, area in AREAS:
        if re.search(rx, number):
            return area
    return "other"


# ------------------------------------------------------------ kind words
# Words of a kind text and what they say, first match wins (None: the text
# says nothing of it, so other mentions decide).
TYPE_WORDS = [
    # an entry that a calculation overwrites only in some cases: it is saved
    (r"\b(editable or calculated|editable / calculated|e / c|c / e)\b", "E"),
    (r"in the layout, (always )?overwritten|overwritten by every calculation|no calculation of the system writes", "C"),
    (r"^(?!.*\beditable\b).*(\b(calculated|auxiliary|result)\b|^c\b|^hidden( [a-z]+)? money)", "C"),
    (r"\b(editable|entered|entries|input|inputs)\b|^e\b|^e,|^e \(", "E"),
    (r"\bconst(ant)?\b|^f\b|^f[ ,(]", "K"),
]
USAGE_WORDS = [
    (r"check ?box|\bboxes\b|\bflag\b", "check"),
    (r"\bdate\b.*\btext\b|\btext\b.*\bdate\b", None),  # cells of several kinds: each name says which
    (r"\bdate\b", "date"),
    (r"\bintegers?\b|whole numbers|\bcount\b|\byear\b", "integer"),
    (r"\btext\b", "text"),
    (r"percentage|per ?cent|six decimals|6 decimals|\bshare\b", "ratio"),
    (r"whole (zloty|złoty|units)|\bwhole\b(?! number)", "whole"),
    (r"\bmoney\b|\bamounts?\b", "money"),
]
DECIMAL_WORDS = [
    (r"fifteen decimals|15 decimals", "=15"),
    (r"six decimals|6 decimals", "=6"),
    (r"two decimals|2 decimals|\b0\.01\b", "=2"),
    (r"whole (zloty|złoty|units)|\bwhole\b(?! number)|0 decimals|no decimals", "=0"),
    (r"one decimal|1 decimal|tenths", "=1"),
]
FLOOR_WORDS = [
    (r"\bsigned\b|not limited below|may be negative|no clamp", "-"),
    (r"not (shown )?below 0|minimum 0|not below zero", "0"),
]


def first_said(table, text):
    return next((said for rx, said in table if re.search(rx, text)), None)


def kind_words(text):
    """The verdict and holding a piece of kind text gives: (type, usage,
    decimals, floor) with None where the text says nothing."""
    t = text.strip().lower()
    return (first_said(TYPE_WORDS, t), first_said(USAGE_WORDS, t), first_said(DECIMAL_WORDS, t),
            first_said(FLOOR_WORDS, t))


class Evidence:
    """Mentions of one name (or name template)."""

    def __init__(self):
        self.items = []  # (area, type, usage, decimals, floor, how)

    def add(self, area, typ, usage=None, decimals=None, floor=None, how=""):
        self.items.append((area, typ, usage, decimals, floor, how, PART_FORMS[0]))


# Layouts the section being read is about (its heading names their forms):
# its word holds for those layouts before the word of a section on another
# form that shares the cell names (PIT-28 and PIT-28S, PIT-36 and PIT-36S).
PART_FORMS = [frozenset()]
FORM_RE = re.compile(r"(PIT-\d+[A-Z]*|PIT/[A-Z]+|PIT-28/B|SSE-R|ORD-ZU|IFT-1R?|NIP-7|ZAP-3|DSF-1|CFR-1)")


def forms_of(heading):
    return frozenset(f.replace("PIT-28/B", "PIT28B").replace("-", "").replace("/", "") for f in FORM_RE.findall(heading))


NAME_TOKEN = re.compile(r"[\"`]((?:kom|cb|ster)_[A-Za-z0-9_<>]+)[\"`]")
NAME_ANY = re.compile(r"(?<![A-Za-z0-9_])((?:kom|cb|ster)_[A-Za-z0-9_<>]*[A-Za-z0-9>])")
ASSIGN_RE = re.compile(r"[\"`]((?:kom|cb|ster)_[A-Za-z0-9_<>]+)[\"`](?:\s*\([^()]*\))?\s*(?:of the master\s*)?:=")
PLAIN_ASSIGN_RE = re.compile(r"(^|\d\.\s+|[.;:*]\s+|, then\s+|\band\s+)[\"`]((?:kom|cb)_[A-Za-z0-9_<>]+)[\"`]\s+=\s")
MARKER_RE = re.compile(r"\((editable|calculated|constant)[^)]*\)|\b(Editable|Calculated|calculated|editable)(?: cells)?:")
SWITCH_RE = re.compile(r"(etConst|etEditable|etCalculated|EnableEditCell|DisableEditCell|editable|fixed)")
OP_RE = re.compile(r"^\s*(?:\d+\.\s*)?\*?`?(LoadData|PrintReport|DisableEnableEditCells|CreateData|SaveData|"
                   r"CalcDataExtended|CalcData)\b")


def names_in(text, extra=None):
    out = [m.group(1) for m in NAME_ANY.finditer(text)]
    if extra:
        out += extra(text)
    return out


def scan(docs, extra_names=None):
    """docs: [(path, lines)]. Returns {token: Evidence}."""
    ev = defaultdict(Evidence)
    for _, lines in docs:
        number, area, op, title = "", "other", "calc", ""
        header = None
        block = None  # kind text that applies to the next table or list
        for ln in lines:
            if ln.startswith("# Part"):
                number = ln.split(":")[0][7:].strip()
                title = ln
                PART_FORMS[0] = forms_of(ln.split(":", 1)[-1])
                area = area_of(number)
                op = "load" if re.search(r"loading|header defaults", ln) else "calc"
                header, block = None, None
                continue
            for m in re.finditer(r"((?:[\"`](?:kom|cb)_[A-Za-z0-9_<>]+[\"`](?:,? or |, | and )?)+)\s*(?:is |are |was )?"
                                 r"(?:ticked|unticked)\b", ln):
                for nm in names_in(m.group(1)):
                    ev[nm].add(area, None, "check", how="ticked")
            if area != "calc" and ln.lstrip().startswith("|"):
                # "| `a`, `b` | none ticked |": the names of the cell before are boxes
                row = [c.strip() for c in ln.strip().strip("|").split("|")]
                for k in range(1, len(row)):
                    if re.fullmatch(r"(none|not|both|one|neither|exactly one|all|any)?\s*(of them )?(is |are )?(ticked|checked)",
                                    row[k]):
                        for nm in names_in(row[k - 1], extra_names):
                            ev[nm].add(area, None, "check", how="ticked")
            if area != "calc":
                if area in ("step",):
                    for nm in names_in(ln, extra_names):
                        ev[nm].add("step", None)
                if area == "writer":
                    writer_decimals(ln, ev, extra_names)
                continue
            m = OP_RE.match(ln)
            if m:
                op = "calc" if m.group(1).startswith("CalcData") else "load"
            # first-time defaults are entries, stored with the set at once
            if op in ("load", "default") and re.match(r"^\s*(\d+\.\s*)?\*?First-time defaults", ln):
                op = "default"
            elif op == "default" and (re.match(r"^\d+\.\s", ln) or ln.startswith(("*", "#"))):
                op = "load"
            if ln.startswith("**State and lifecycle**"):
                op = "load"
            if ln.startswith("**Algorithms**") and "loading" not in title:
                op = "calc"
            if not ln.strip():
                continue
            if ln.lstrip().startswith("|"):
                cells = [c.strip() for c in ln.strip().strip("|").split("|")]
                if header is None:
                    header = [c.lower() for c in cells]
                    continue
                if all(set(c) <= set("-: ") for c in cells):
                    continue
                table_row(cells, header, block, op, ev, extra_names)
                continue
            if header is not None:
                header = None
                block = None
            prose(ln, op, ev, extra_names)
            if block and ln.lstrip().startswith("-"):
                for nm in names_in(ln, extra_names):
                    ev[nm].add("calc", *kind_words(block), how="block " + block)
            # "*Cells written* (calculated):" with the table or list below
            bm = re.search(r"\((editable|calculated|constant)[^)]*\)[^\"`]*:\s*$", ln)
            if bm:
                block = bm.group(0)
            elif not ln.lstrip().startswith("-"):
                block = None
    return ev


def writer_decimals(ln, ev, extra_names):
    """Decimals a writer gives the cells it reads."""
    m = re.search(r"(\d+|two|six|no) decimals|whole (zloty|złoty|units)|0 dec\b", ln)
    if not m:
        return
    word = m.group(0)
    d = {"two": "2", "six": "6", "no": "0"}.get(m.group(1) or "", m.group(1)) if m.group(1) else "0"
    names = names_in(ln, extra_names)
    # one name, or a table row whose first name is the source
    if len(names) == 1 or (names and ln.lstrip().startswith("|")):
        ev[names[0]].add("writer", None, decimals=d, how=word)


TARGET_HEADERS = re.compile(r"^(cells?|cell\(s\)|cells? \(.*\)|cells? of .*|name|names|taxpayer cell|spouse cell|"
                            r"income / loss|income|loss|total|totals|result|prefix|cell \(taxpayer\)|cell \(spouse\)|"
                            r"element|cell (pit-16a / pit-19a))$")
VALUE_HEADERS = re.compile(r"^(value|wizard value|formula|computed as|calculation|written value|new value|sum|added|:=|"
                           r"value written|sum of|computed)$")


# Columns of a calculation's source tables (revenue, costs, income / loss,
# advance) whose heading says who sets their cells.
COLUMN_KINDS = [(r"^(income / loss|income|loss|totals?|results?)( cells?)?$", "C"),
                (r"^(revenue|costs?|advances?)( cells?)?$", "E")]


def table_row(cells, header, block, op, ev, extra_names):
    kind_col = next((i for i, h in enumerate(header) if re.match(r"^(kind|type)\b", h)), None)
    dec_col = next((i for i, h in enumerate(header) if h == "decimals"), None)
    value_col = next((i for i, h in enumerate(header) if VALUE_HEADERS.match(h)), None)
    if op == "calc" and kind_col is None and value_col is None and not block:
        for i, h in enumerate(header):
            said = first_said(COLUMN_KINDS, h)
            if said and i < len(cells):
                # "(calculated from attachments)" in a cell speaks for its names
                markers(cells[i], ev, extra_names)
                for nm in names_in(cells[i], extra_names):
                    ev[nm].add("calc", said, how="column " + h)
    targets = [i for i, h in enumerate(header) if TARGET_HEADERS.match(h) and i < len(cells)]
    if not targets:
        return
    for i in targets:
        names = names_in(cells[i], extra_names)
        if not names:
            continue
        if kind_col is not None and kind_col < len(cells):
            kinds = [k.strip() for k in cells[kind_col].split(" / ")]
            groups = [names_in(g, extra_names) for g in cells[i].split(" / ")]
            parts = [k.strip() for k in cells[kind_col].split(", ")]
            if len(kinds) == 1 and len(names) > 1 and len(parts) == len(names) and \
                    not any(re.fullmatch(r"[\d.,]+|whole|two decimals", p) for p in parts):
                # "text, calculated 0.01, text": one kind per name
                kinds, groups = parts, [[nm] for nm in names]
            if len(kinds) > 1 and len(kinds) == len(groups):
                for g, k in zip(groups, kinds):
                    for nm in g:
                        ev[nm].add("calc", *kind_words(k), how="kind " + k)
            else:
                for nm in names:
                    ev[nm].add("calc", *kind_words(cells[kind_col]), how="kind " + cells[kind_col])
        elif block:
            typ, usage, dec, floor = kind_words(block)
            # a row's own remark wins over the block's: "(integer cells)", "(whole units)"
            for remark in re.findall(r"\(([^()]*)\)", " | ".join(c for k, c in enumerate(cells) if k != i)):
                _, u2, d2, _ = kind_words(remark)
                if u2 in ("integer", "whole", "check", "text", "date"):
                    usage, dec = u2, d2 or ("=0" if u2 == "whole" else None)
            if dec_col is not None and dec_col < len(cells):
                _, u2, dec, floor2 = kind_words(cells[dec_col] + " decimals" if re.match(r"^\d+\b", cells[dec_col])
                                                else cells[dec_col])
                floor = floor or (floor2 if floor2 and "for" not in cells[dec_col] else None)
            for nm in names:
                ev[nm].add("calc", typ, usage, dec, floor, how="block " + block)
        elif value_col is not None and op == "calc":
            value = cells[value_col] if value_col < len(cells) else ""
            capped = re.search(r"RozdzielLimit|\bcapped\b", value) or "(shown value)" in cells[i]
            for nm in names:
                # an entry whose shown value the calculation caps stays an entry
                ev[nm].add("calc", "E" if capped else "C", how="capped entry" if capped else "table value")
        elif value_col is not None:
            for nm in names:
                ev[nm].add("load", None, how="load table")


DECIMALS_FOR_RE = re.compile(r"(whole units|whole z[lł]oty|two decimals|six decimals|fifteen decimals)(?: \([^)]*\))?(?: for |: )")
# "the calculated cell "x"", "the editable cells "a" and "b""
KIND_BEFORE_RE = re.compile(r"\b(calculated|editable|constant) cells? ((?:[\"`](?:kom|cb)_[A-Za-z0-9_<>]+[\"`](?:,? and |, )?)+)")


LIST_ASSIGN_RE = re.compile(r"((?:[\"`](?:kom|cb)_[A-Za-z0-9_<>]+[\"`],\s*(?:and\s+)?)+)[\"`](?:kom|cb)_[A-Za-z0-9_<>]+[\"`]\s*:=")


def prose(ln, op, ev, extra_names):
    # "a", "b", "c" := x, y, z: every name of the list is written
    for m in LIST_ASSIGN_RE.finditer(ln):
        for nm in names_in(m.group(1)):
            ev[nm].add("calc" if op == "calc" else "load", {"calc": "C", "default": "E"}.get(op),
                       how="assign" if op == "calc" else "load assign")
    # "whole units (",0") for "a", "b", two decimals (",0.00") for all others"
    found = list(DECIMALS_FOR_RE.finditer(ln))
    for k, m in enumerate(found):
        end = found[k + 1].start() if k + 1 < len(found) else len(ln)
        part = ln[m.end():end]
        stop = part.find(". ")
        for nm in names_in(part if stop < 0 else part[:stop], extra_names):
            ev[nm].add("calc", None, *kind_words(m.group(1))[1:], how="decimals " + m.group(1))
    for m in ASSIGN_RE.finditer(ln):
        nm = m.group(1)
        before = ln[max(0, m.start() - 40):m.start()]
        # the master's cell written from an attachment, a type switch or a reset on print
        ev[nm].add("calc" if op == "calc" else "load", {"calc": "C", "default": "E"}.get(op),
                   how=("assign" if op == "calc" else "load assign") + ("" if "master" not in before else " master"))
    if op == "calc":
        for m in PLAIN_ASSIGN_RE.finditer(ln):
            nm = m.group(2)
            ev[nm].add("calc", "C", how="assign =")
    markers(ln, ev, extra_names)


def markers(ln, ev, extra_names):
    """"(editable)" after a run of names, "Editable:" before one."""
    for m in KIND_BEFORE_RE.finditer(ln):
        for nm in names_in(m.group(2)):
            ev[nm].add("calc", *kind_words(m.group(1)), how="marker " + m.group(1))
    for m in MARKER_RE.finditer(ln):
        word = (m.group(1) or m.group(2)).lower()
        if m.group(0).startswith("("):
            # the run of names just before the marker
            run = ln[:m.start()]
            stop = max(run.rfind(". "), run.rfind("; "), run.rfind(": "), run.rfind(")"))
            seg = run[stop + 1:]
            names = names_in(seg, extra_names)
            if not names:
                continue
            for nm in names:
                ev[nm].add("calc", *kind_words(m.group(0)), how="marker " + m.group(0))
        else:
            rest = ln[m.end():]
            stop = min([i for i in (rest.find(". "), rest.find("; ")) if i >= 0] or [len(rest)])
            for nm in names_in(rest[:stop], extra_names):
                ev[nm].add("calc", *kind_words(word), how="marker " + word)


# ------------------------------------------------------------ verdict
# Layouts that no calculation class serves: the program fills them when it
# prints (transfer forms, receipts, the summary sheet).
# Payer statements: the writers give every amount its decimals (0 or 2) by
# name; an amount the documents leave unsaid keeps the layout's.
OWN_DECIMALS = {"PIT11", "PIT4R", "PIT8AR", "IFT1", "IFT1R"}
NO_CALCULATION = {"PRZEL_PODATEK_1", "PRZEL_PODATEK_2", "PRZEL_PODATEK_4", "IRB", "EDEKL_UPO", "EDEKL_UPO_BLAD",
                  "EDEKL_PODSUMOWANIE"}


# Cases the words alone do not settle: (layout, name pattern, type, usage,
# decimals, floor, reason).  None leaves what the documents give.
RULINGS = [
    (r"^PIT36S?$", r"^kom_pit36_doch_2_(suma|dzial)_", "C", None, None, None,
     "the spouse rows repeat the calculated taxpayer rows"),
    (r"^PIT36S?$", r"^kom_pit36_(nalezne_zaliczki|nalezny_podatek|zaplacony_podatek|zaplacona_zaliczka)_malzonek_razem$",
     "C", None, None, None, "the four spouse totals are summed like the taxpayer's"),
    (r"^PIT36S?$", r"^kom_pit36_zal_pit", "C", None, None, None,
     "the calculation counts the attachments on every pass"),
    (r"^PIT36S?$", r"^kom_pit36_straty_lata_ub_malz$", None, "money", "2", None,
     "the spouse's past losses are an amount like the taxpayer's"),
    (r"^PIT36S?$", r"^kom_pit36_doch_(przych|koszt)_rolna(_malz)?$", "E", None, None, None,
     "typed unless the person has a PIT/DS; the load makes them calculated then"),
    (r"^PITM$", r"^kom_pitm_suma_(zaliczka|dochod|przychod|koszt)_2$", "C", None, None, None,
     "the second column repeats the calculated rows of the first"),
    (r".", r"(_kwota_1procent|_jeden_procent|_kwta_1_procent)$", None, "tenths", "1", None,
     "the 1.5% amount is cut to whole tenths of a złoty"),
    (r"^(IFT1|IFT1R)$", r"^kom_ift_dataurodzenia_odbiorcy$", None, "date", None, None, ""),
    (r"^NIP7$", r"^kom_nip7_(korespondencja_numer_skrytki_rezygnacja|adresdodoreczen\d_nie)$", None, "check", None,
     None, "delivery boxes read as ticked, like those of ZAP-3"),
    (r"^PIT28S?$", r"_udzial$", None, "ratio", "=2", None,
     "the shares are percentages rounded to two decimals"),
    (r"^PIT28S?$", r"^kom_pit28_podstawa_podatku_art17$", None, "whole", "=0", None,
     "the art. 17 tax base is shown in whole złoty like every tax base"),
    (r"^PIT28S$", r"^kom_pit28_przychody_po_zwiekszeniach_zmniejszeniach_art17$", None, "whole", "=0", None,
     "the estate return keeps the revenue after increases and decreases in whole złoty"),
    (r"^PIT28$", r"^kom_pit28_kwota_przy_po_odliczeniach$", None, "money", "=2", None,
     "PIT-28 keeps the revenue after deductions in grosze; the estate return in whole złoty"),
    (r"^PIT28S?$", r"^kom_pit28_(nazwisko|imie|data_ur)_podatnik$", "L", None, None, None,
     "the load writes the person's names and birth date from the wizard's data"),
    (r"^PIT28$", r"^kom_pit28_(kraj|wojew|powiat|gmina|ulica|dom|lokal|miasto|kod_poczt)_podatnik$", "L", None, None,
     None, "the load writes the person's address from the wizard's data"),
    (r"^PIT28S?$", r"^kom_pit28_(wartosc_zobowiazan_art11_ust4_pkt2|wartosc_wierzytelnosci_art11_ust4_pkt1)$", "E",
     None, None, None, "typed by the person; only in the guided wizard does the calculation fill them from its own cells"),
    (r"^PIT28S?$", r"^kom_pit28_(straty_lata_ub|ub_spol|strata_nieodliczona|doliczenie_do_ryczaltu(_art27_ust8)?|"
                   r"podatek_za_granica)$", None, "money", "2", "0", "amounts typed in złoty and grosze, never below 0"),
    (r"^PIT28S$", r"^kom_pit28_(odl_przy_organ|ryczalt_organ)$", "E", None, None, None,
     "the estate return takes the art. 17 deductions and lump sum as typed; its calculation only reads them"),
    (r"^PIT28S?$", r"^kom_pit28_przychody_procent_zwolnione_POMOC$", None, "fraction", "=15", None,
     "the exempt proportion keeps fifteen decimals"),
    (r"^PIT36", r"_przychody_procent_zwolnione(_malz)?_POMOC$", None, "fraction", None, None,
     "the exempt proportion, a fraction of the shares"),
    (r"^PITBR$", r"_rok_\d$", None, "integer", None, None, "the year of costs not deducted earlier"),
    (r"^SSER$", r"^kom_pitSSER_(zezwolenie_i_preferencje_w_podatku_doch|ulgi_w_podatku_od_nieruchomosci|inne)_w_roku_(podatkowym|skladania)$", None, "money", "2", None,
     "aid in the tax year and in the year of filing is an amount, not a year"),
    (r"^PITB$", r"^kom_pitB_zawieszenie$", None, "text", None, None,
     "the free text on the periods of suspension, typed in the additional-data step"),
    (r"^PITDS$", r"^kom_pitDS_rozmiar_dspr_(sam|spo)_\d$", None, "whole", "=0", None,
     "the size of a branch is shown, and written in the e-declaration, as a whole number"),
    (r"^PITB$", r"^kom_pitB_spolka_\d_udzial$", None, "ratio", "6", None,
     "the share in per cent, written with six decimals"),
    (r"^PIT37$", r"^kom_pit37_(doliczneia_od_dochodu_wydatkow_mieszkaniowych_pid|"
                 r"odliczenia_od_podatku_wydatkow_mieszkaniowych_pitd)$", "C", None, None, None,
     "the housing deductions the calculation writes (I and H of its steps)"),
    (r"^PIT36L$", r"^kom_pit36[lL]_zal_pit", "C", None, None, None,
     "the calculation counts the attachments on every pass"),
    (r"^PIT36LS$", r"^kom_pit36[lL]_zal_pit(?!ds$)", "C", None, None, None,
     "the calculation counts the attachments on every pass; the estate has no PIT/DS"),
    (r"^PIT36LS?$", r"^kom_pit36L_(nazwisko|imie|data_ur)_podatnik$", "L", None, None, None,
     "the load writes the person's name and birth date from the wizard's data"),
    (r"^PIT11$", r"^kom_pit11_dochod_(?!zw_)", "C", None, None, None,
     "the income of a row is its revenue less its costs on every pass"),
    (r"^(PIT4R|PIT8AR)$", r"^kom_(pit4r|pit8ar)_(cel_[12]|rodzaj_korekty_[12])$", "C", None, None, None,
     "purpose and kind of correction follow the payer's wizard data on every pass"),
    (r"^PIT4R$", r"^kom_pit4r_(?!pomniejszenie_|podatek_|nal_zal_art31_liczba_)[a-z0-9_]+_\d\d$", None, "whole", "=0", None,
     "the return states the advances in whole złoty; only the reductions and the tax after them keep grosze"),
]


# Suffixes that repeat a cell for the spouse, for a further kind of income
# or for a second column; such a cell has the kind of the one it repeats
# where the documents name only that one.
REPEATS = [(r"_malz$", ""), (r"_malzonek$", "_podatnik"), (r"_malz$", "_podatnik"), (r"_(rolnej|roslin)(?=(_malz)?$)", ""),
           (r"^(kom_pitm_.*)_2$", r"\1")]


def repeated(name):
    """Names of the cells `name` repeats, nearest first."""
    out, todo = [], [name]
    while todo:
        n = todo.pop(0)
        for rx, sub in REPEATS:
            m = re.sub(rx, sub, n)
            if m != n and m not in out:
                out.append(m)
                todo.append(m)
    return out


def ruled(layout, name, verdict_):
    for lay, rx, typ, usage, dec, floor, note in RULINGS:
        if re.search(lay, layout) and re.search(rx, name, re.I):
            t, u, d, f, n = verdict_
            return (typ or t, usage or u, dec or d, floor or f, note)
    return verdict_


def verdict(layout, items):
    """(type, usage, decimals, floor, note) of a cell from its evidence;
    None where the documents say nothing of it.  What the documents about
    this layout's own form say comes first, aspect by aspect."""
    if layout in NO_CALCULATION:
        return "-", None, None, None, ""
    everything = weigh(items)
    own = [i for i in items if not (i[0] in ("calc", "load") and i[6] and layout not in i[6])]
    if len(own) == len(items):
        return everything
    mine = weigh(own, default=None)
    return tuple(m if m else e for m, e in zip(mine, everything))


def weigh(items, default="E"):
    said = [i for i in items if i[0] == "calc" and i[1] and not i[5].startswith(("assign", "table value", "column"))]
    column = {i[1] for i in items if i[0] == "calc" and i[5].startswith("column")}
    assigned = [i for i in items if i[0] == "calc" and i[5].startswith(("assign", "table value"))]
    loaded = [i for i in items if i[0] == "load"]
    note = ""
    types = {i[1] for i in said}
    if len(types) == 1:
        typ = types.pop()
        if typ == "K" and assigned:
            typ = "C"
            note = "called constant, but the calculation assigns it on every pass"
    elif types:
        typ = "C" if assigned and "C" in types else "?"
        note = "the calculation documents call it " + " and ".join(sorted(types))
    elif assigned:
        typ = "C"
    elif len(column) == 1:
        typ = column.pop()
    elif loaded:
        typ = "E" if any(i[1] == "E" for i in loaded) else "L"
    else:
        typ = default
    usage = next((i[2] for i in items if i[0] == "calc" and i[2]), None) or \
        next((i[2] for i in items if i[2] == "check"), None)
    decimals = next((i[3] for i in items if i[0] == "calc" and i[3]), None)
    if decimals is None and usage == "money":
        # the calculations' money cells keep grosze unless marked whole
        decimals = "=2"
    if decimals is None:
        ds = [int(i[3]) for i in items if i[0] == "writer" and i[3]]
        decimals = str(max(ds)) if ds else None
    floor = next((i[4] for i in items if i[0] == "calc" and i[4]), None)
    # where the documents differ, say so; the calculation's word stands
    hows = " ".join(i[5] for i in said)
    if not note and typ == "E" and assigned and re.search(r"guided|editable or calculated", hows):
        note = "entered; a calculation fills it only in some cases"
    elif not note and typ == "C" and re.search(r"in the layout|overwritten", hows):
        note = "called editable, but the calculation overwrites it on every pass"
    written = sorted({i[3] for i in items if i[0] == "writer" and i[3]})
    if decimals and decimals.startswith("=") and written and written != [decimals[1:]]:
        note = (note + "; " if note else "") + "a writer reads it with %s decimals, the calculation keeps %s" % (
            "/".join(written), decimals[1:])
    return typ, usage, decimals, floor, note
