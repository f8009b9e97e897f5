#!/usr/bin/env python3
"""Write the first version of the layout inventories.

Used once to start the inventories (and again only for a layout that is to be
started over): takes the harvested vocabulary (harvest.tsv), the official
position order and captions of the ministry's schemas where they exist, and
the form identities below, and writes resources/layouts/inventory/<LAYOUT>.txt.
After that the inventories are edited by hand; the generator reads them.

    python3 tools/layoutgen/seed.py resources/layouts/harvest.tsv XSD_ROOT OUT_DIR [LAYOUT...]
"""
import os
import re
import sys
import xml.etree.ElementTree as ET
from collections import OrderedDict, defaultdict

XS = "{http://www.w3.org/2001/XMLSchema}"

# layout -> (printed symbol, version, pages, orientation, schema below XSD_ROOT/crd.gov.pl/)
FORMS = {
    "PIT37": ("PIT-37", 31, 5, "P", None),
    "PIT36": ("PIT-36", 32, 10, "P", "wzor/2025/09/24/13871/schemat.xsd"),
    "PIT36S": ("PIT-36S", 32, 4, "P", None),
    "PIT36L": ("PIT-36L", 21, 6, "P", "wzor/2025/09/25/13874/schemat.xsd"),
    "PIT36LS": ("PIT-36LS", 21, 3, "P", None),
    "PIT28": ("PIT-28", 27, 10, "P", "wzor/2025/10/10/13916/schemat.xsd"),
    "PIT28S": ("PIT-28S", 26, 4, "P", None),
    "PIT38": ("PIT-38", 18, 4, "P", "wzor/2025/10/09/13914/schemat.xsd"),
    "PIT39": ("PIT-39", 12, 3, "P", None),
    "PIT2K": ("PIT-2K", 9, 2, "P", "xml/schematy/dziedzinowe/mf/2023/10/23/eD/PIT2K/PIT-2K(9)_Z_v2-0E.xsd"),
    "PIT28B": ("PIT-28/B", 20, 3, "P", "xml/schematy/dziedzinowe/mf/2023/10/27/eD/PIT28B/PIT-28_B(20)_Z_v1-0E.xsd"),
    "PITB": ("PIT/B", 22, 2, "P", "xml/schematy/dziedzinowe/mf/2025/08/27/eD/PITB36/PIT_B(22)_Z36_v1-0E.xsd"),
    "PITBR": ("PIT/BR", 7, 3, "P", "xml/schematy/dziedzinowe/mf/2023/10/30/eD/PITBR36/PIT_BR(7)_Z36_v1-0E.xsd"),
    "PITD": ("PIT/D", 31, 2, "P", "xml/schematy/dziedzinowe/mf/2023/10/23/eD/PITD/PIT_D(31)_Z_v1-0E.xsd"),
    "PITDS": ("PIT/DS", 6, 2, "P", "xml/schematy/dziedzinowe/mf/2023/10/30/eD/PITDS36/PIT_DS(6)_Z36_v2-0E.xsd"),
    "PITIP": ("PIT/IP", 5, 3, "P", "xml/schematy/dziedzinowe/mf/2023/10/30/eD/PITIP36/PIT_IP(5)_Z36_v1-0E.xsd"),
    "PITM": ("PIT/M", 10, 2, "P", "xml/schematy/dziedzinowe/mf/2023/10/30/eD/PITM/PIT_M(10)_Z_v1-0E.xsd"),
    "PITMIT": ("PIT/MIT", 2, 1, "P", "xml/schematy/dziedzinowe/mf/2023/10/30/eD/PITMIT36/PIT_MIT(2)_Z36_v5-0E.xsd"),
    "PITNZI": ("PIT/NZI", 1, 1, "P", "xml/schematy/dziedzinowe/mf/2023/10/30/eD/PITNZI36/PIT_NZI(1)_Z36_v5-0E.xsd"),
    "PITO": ("PIT/O", 30, 5, "P", "xml/schematy/dziedzinowe/mf/2025/08/27/eD/PITO3X/PIT_O(30)_Z3X_v1-0E.xsd"),
    "PITPM": ("PIT/PM", 1, 1, "P", "xml/schematy/dziedzinowe/mf/2023/10/30/eD/PITPM36/PIT_PM(1)_Z36_v5-0E.xsd"),
    "PITSE": ("PIT/SE", 4, 3, "P", "xml/schematy/dziedzinowe/mf/2023/10/30/eD/PITSE36/PIT_SE(4)_Z36_v1-0E.xsd"),
    "PITWOT": ("PIT/WOT", 1, 2, "P", "xml/schematy/dziedzinowe/mf/2025/09/02/eD/PITWOT/PIT_WOT(1)_Z_v1-0E.xsd"),
    "PITZ": ("PIT/Z", 11, 2, "P", "xml/schematy/dziedzinowe/mf/2023/10/30/eD/PITZ36/PIT_Z(11)_Z36_v2-0E.xsd"),
    "PITZG": ("PIT/ZG", 8, 2, "P", "xml/schematy/dziedzinowe/mf/2023/10/30/eD/PITZG36/PIT_ZG(8)_Z36_v1-0E.xsd"),
    "SSER": ("SSE-R", 5, 4, "P", "xml/schematy/dziedzinowe/mf/2023/10/30/eD/SSER/SSE-R(5)_Z_v10-0E.xsd"),
    "ORDZU": ("ORD-ZU", 3, 1, "P", "xml/schematy/dziedzinowe/mf/2022/09/13/eD/ORDZU/ORD-ZU(3)_v10-0E.xsd"),
    "PITCSR": ("PIT-CSR/PIT-CSRS", 2, 2, "P", None),
    "PITRB": ("PIT-RB/PIT-RBS", 2, 2, "P", None),
    "PIT11": ("PIT-11", 29, 4, "P", None),
    "PIT4R": ("PIT-4R", 13, 3, "P", None),
    "PIT8AR": ("PIT-8AR", 14, 5, "P", None),
    "IFT1": ("IFT-1", 18, 9, "P", None),
    "IFT1R": ("IFT-1R", 18, 9, "P", None),
    "NIP7": ("NIP-7", 7, 4, "P", None),
    "ZAP3": ("ZAP-3", 6, 2, "P", None),
    "CFR1": ("CFR-1", 1, 2, "P", None),
    "DSF1": ("DSF-1", 2, 2, "P", None),
    "PIT16A": ("PIT-16A", 13, 2, "P", None),
    "PIT19A": ("PIT-19A", 11, 2, "P", None),
    "PITDZ": ("PIT-DZ", 2, 2, "P", None),
    "PITOP": ("PIT-OP", 3, 1, "P", None),
    # layouts without a form footer
    "PRZEL_PODATEK_1": ("", 0, 4, "P", None),
    "PRZEL_PODATEK_2": ("", 0, 2, "P", None),
    "PRZEL_PODATEK_4": ("", 0, 1, "L", None),
    "IRB": ("", 0, 1, "P", None),
    "EDEKL_UPO": ("", 0, 1, "P", None),
    "EDEKL_UPO_BLAD": ("", 0, 1, "P", None),
    "EDEKL_PODSUMOWANIE": ("", 0, 1, "P", None),
}
# Sections of cells that no e-declaration position numbers, by layout.
EXTRA_SECTIONS = {
    "PITO": [("D. INFORMACJA O DZIECIACH (ULGA NA DZIECI)",
              r"dziec|liczba_miesiecy|4plus|przyslugujace_odliczenie"),
             ("E. DAROWIZNY PRZEKAZANE NA RZECZ ORGANIZACJI Z INNYCH PAŃSTW UE / EOG",
              r"darowizna\d|darowizna$|kod_kraju|kraj_darowizna")],
}
# Payer returns: one column per month.
MONTHLY = {"PIT4R", "PIT8AR"}
# Inventories kept by hand from the start.
HAND_WRITTEN = {"PIT37", "PITO", "CFR1", "IRB", "EDEKL_UPO", "EDEKL_UPO_BLAD", "EDEKL_PODSUMOWANIE"}
# Rewritten by hand after the seed, following the printed forms.
HAND_WRITTEN |= {"PIT39", "NIP7", "ZAP3", "DSF1", "PIT16A", "PIT19A", "PITDZ", "PITOP", "PITCSR", "PITRB"}
# The payer statements, rewritten by hand after the seed as well.
HAND_WRITTEN |= {"PIT11", "PIT8AR", "IFT1", "IFT1R"}
# Totals and results: calculated unless the documents say otherwise.
CALC_RE = re.compile(r"(razem|_suma|podstawa|podatek_nalezny|do_zaplaty|nadplata|_udzial$|_po_odliczeniach)")
# The landscape page of PIT-28 (the revenue table by rate).
LANDSCAPE_PAGES = {"PIT28": {3}}

HEAD_RE = re.compile(r"_(urzad|rok|cel_\d|korekta_\d)$|_NIP_PESEL_podatnik$|_nip_pesel$|^kom_pit\w+_nip$")
PERSON_RE = re.compile(r"(?=.*(podatnik|malzonek|malz|_pod|_mal|podatnika|zmarlego|platnik|skladajac|osoby)(_|$|\d))"
                       r"(nazwisk|imie|data_ur|_kraj_|kraj_podatnik|wojew|powiat|gmina|ulica|_dom_|_lokal|miasto|"
                       r"miejscow|kod_poczt|NIP_PESEL|nip_pesel|pesel_podatnik|_poczta|nazwa_pelna|regon|"
                       r"identyfikator)", re.I)
TAIL_RE = re.compile(r"(_krs|cel_szczegolowy|jeden_procent|kwta_1_procent|zgoda|_telefon|_mail|_email|iban|swift|"
                     r"krajbank|bank_waluta|rezygnacja|karta_rodziny|_zal_|nip_naz_do_pitd|pitd_)", re.I)


def xsd_positions(path):
    """Official positions of a schema in document order: P -> (caption, section, xsd type)."""
    tree = ET.parse(path)
    out = OrderedDict()

    def doc_of(el):
        d = el.find(XS + "annotation/" + XS + "documentation")
        return re.sub(r"\s+", " ", d.text).strip() if d is not None and d.text else ""

    def walk(el, chain, inside):
        for ch in el:
            if not isinstance(ch.tag, str):
                continue
            name = ch.get("name", "")
            d = doc_of(ch) if ch.tag in (XS + "element", XS + "complexType", XS + "sequence", XS + "choice") else ""
            now_inside = inside or name == "PozycjeSzczegolowe"
            if re.match(r"^P_\d+", name) and now_inside:
                if name not in out:
                    out[name] = (d, list(chain), ch.get("type", ""))
                walk(ch, chain, now_inside)
                continue
            walk(ch, chain + ([d] if d and now_inside and name != "PozycjeSzczegolowe" else []), now_inside)
    walk(tree.getroot(), [], False)
    return out


def pnum(p):
    m = re.match(r"P_(\d+)(.*)$", p)
    return (int(m.group(1)), m.group(2)) if m else (10 ** 6, "")


CLASS_OF = {"check": "TVXTCheckBox", "date": "TVXTCellDate", "money": "TVXTCellMoney", "whole": "TVXTCellMoney",
            "tenths": "TVXTCellFloat", "ratio": "TVXTCellFloat", "fraction": "TVXTCellFloat", "integer": "TVXTCellInteger",
            "text": "TVXTCellString", "transfer": "TVXTZUSCellString", "float": "TVXTZUSCellFloat"}
WIDTH_OF = {"check": 3, "date": 3, "money": 4, "whole": 4, "tenths": 3, "ratio": 3, "fraction": 3, "integer": 3,
            "text": 6}


KINDS = {}  # name -> (type, decimals, floor) as the harvest gives them


def cell_line(name, use, number, caption, calc_names, hidden=False, width=None):
    if use == "label" and name.endswith("_nag"):
        caption = {"kom_pitCSR_nag": "PIT-CSR / PIT-CSRS", "kom_pitRB_nag": "PIT-RB / PIT-RBS"}.get(name, caption)
    if use == "label":
        return f"text\t{name}\t{width or 12}\t{caption}"
    cls = CLASS_OF.get(use, "TVXTCellMoney")
    fmt, limits, mask = "-", "-", "-"
    if use == "money":
        fmt = ",0.00"
    elif use == "whole":
        fmt = ",0"
    elif use == "tenths":
        fmt = ",0.0"
    elif use in ("ratio", "fraction"):
        fmt = "0.000000" if re.search(r"udzial|procent", name.lower()) else "0.00"
        limits = "min=0;max=100" if "udzial" in name.lower() and use == "ratio" else "min=0"
    elif use == "date":
        fmt, mask = "ddmmyyyy", "__-__-____"
    elif use == "integer" and re.search(r"_rok$|_rok_", name):
        mask = "____"
    if use in ("money", "whole", "tenths") and re.search(r"(przych|koszt|zaliczk|skladk|odlicz|darowiz|ulga|"
                                                         r"wydatk|kwota)", name.lower()) \
            and not re.search(r"strata|roznica|dochod", name.lower()):
        limits = "min=0"
    if re.search(r"NIP_PESEL|nip_pesel|_pesel", name) and use == "text":
        mask = "___________"
    if re.search(r"kod_poczt", name) and use == "text":
        mask = "__-___"
    radio = 0
    for i, rx in enumerate([r"_cel_[12]$", r"_korekta_[12]$", r"_sposob_[1-4]$", r"_plec_", r"_rodzaj_[12]$"], 1):
        if use == "check" and re.search(rx, name):
            radio = i
    ctype = "etCalculated" if use not in ("check", "text", "date") and name in calc_names or (CALC_RE.search(name) and not name.endswith(("_POMOC", "_pomoc"))) \
        else "etEditable"
    # the harvest's kinds, where the documents settle them
    typ, decimals, floor = KINDS.get(name, ("", "", ""))
    ctype = {"C": "etCalculated", "E": "etEditable", "K": "etConst"}.get(typ, ctype)
    if decimals and use in ("money", "whole", "tenths", "ratio", "fraction"):
        d = int(decimals.lstrip("="))
        fmt = ("0" if use in ("ratio", "fraction") else ",0") + ("." + "0" * d if d else "")
    if floor == "0" and "min=0" not in limits:
        limits = "min=0" if limits == "-" else "min=0;" + limits
    elif floor == "-":
        limits = ";".join(x for x in limits.split(";") if not x.startswith("min=")) or "-"
    flags = []
    if hidden or name.endswith(("_POMOC", "_pomoc")):
        flags.append("hidden")
    w = width or (12 if use == "text" and re.search(r"nazwa|adres|tytul|cel_szcz|opis|uzasadn", name.lower())
                  else 6 if use == "check" and len(caption) > 45 else WIDTH_OF.get(use, 4))
    return "\t".join(["cell", name, cls, number or "-", ctype, fmt, limits, mask, str(radio), str(w),
                      ",".join(flags) or "-", caption])


STANDARD_CAPTIONS = [  # stem of a standard cell -> caption as on the forms
    (r"^(NIP_PESEL|nip_pesel|nip)(_|$)", "Identyfikator podatkowy NIP / numer PESEL"),
    (r"^nazwisko(_|$)", "Nazwisko"), (r"^imie(_|$)", "Pierwsze imię"),
    (r"^data_ur(_|$)", "Data urodzenia (dzień - miesiąc - rok)"), (r"^kraj(_|$)", "Kraj"),
    (r"^woj(ew)?(_|$)", "Województwo"), (r"^powiat(_|$)", "Powiat"), (r"^gmina(_|$)", "Gmina"),
    (r"^ulica(_|$)", "Ulica"), (r"^(nr_)?dom(u)?(_|$)", "Nr domu"), (r"^(nr_)?lokal(u)?(_|$)", "Nr lokalu"),
    (r"^(miasto|miejscowosc)(_|$)", "Miejscowość"), (r"^kod_poczt", "Kod pocztowy"),
    (r"^urzad$", "Urząd skarbowy, do którego adresowane jest zeznanie"), (r"^rok$", "Rok"),
    (r"^cel_1$", "złożenie zeznania / deklaracji"), (r"^cel_2$", "korekta zeznania / deklaracji"),
    (r"^korekta_1$", "korekta, o której mowa w art. 81 Ordynacji podatkowej"),
    (r"^korekta_2$", "korekta, o której mowa w art. 81b § 1a Ordynacji podatkowej"),
    (r"^sposob_1$", "indywidualnie"), (r"^sposob_2$", "wspólnie z małżonkiem"),
    (r"^sposob_3$", "w sposób przewidziany dla osób samotnie wychowujących dzieci"),
    (r"^sposob_4$", "w sposób przewidziany dla wdowy / wdowca"),
    (r"^(telefon)$", "Telefon"), (r"^(mail|email)$", "E-mail"), (r"^krs$", "Numer KRS"),
]
PERSON_WIDTHS = {"NIP_PESEL": 6, "nip_pesel": 6, "nip": 6, "pesel": 6, "nazwisko": 6, "imie": 3, "data_ur": 3,
                 "kraj": 3, "woj": 3, "powiat": 3, "gmina": 3, "ulica": 6, "dom": 2, "nr_domu": 2, "lokal": 2,
                 "nr_lokalu": 2, "kod_poczt": 2, "miasto": 12, "miejscowosc": 12}
HEAD_ORDER = ["NIP_PESEL", "nip", "rok", "urzad", "cel_1", "cel_2", "cel", "korekta_1", "korekta_2"]
PERSON_ORDER = ["NIP_PESEL", "nip_pesel", "nip", "pesel", "nazwisko", "imie", "data_ur", "kraj", "woj", "powiat",
                "gmina", "ulica", "dom", "nr_domu", "lokal", "nr_lokalu", "kod_poczt", "miasto", "miejscowosc"]


def stem_of(name):
    return re.sub(r"^(kom|cb|ster)_[A-Za-z0-9]+?_", "", name)


def order_key(name, order):
    st = stem_of(name)
    person = 1 if re.search(r"(malz|malzonek|_mal)$", st) else 0
    for i, o in enumerate(order):
        if st == o or st.startswith(o):
            return (person, i)
    return (person, len(order))


ROW_CAPTIONS = [  # rows of the payer returns, by cell prefix
    ("kom_pit4r_nal_zal_art31_kwota", "Należne zaliczki, art. 31 ustawy – kwota"),
    ("kom_pit4r_nal_zal_art31_liczba", "Należne zaliczki, art. 31 ustawy – liczba podatników"),
    ("kom_pit4r_nal_zal_art33", "Należne zaliczki, art. 33 ustawy"),
    ("kom_pit4r_zal_pobr_art13", "Zaliczki pobrane, art. 13 ustawy"),
    ("kom_pit4r_zal_pobr_inne", "Zaliczki pobrane od innych należności"),
    ("kom_pit4r_suma_zal", "Razem należne zaliczki"),
    ("kom_pit4r_zal_poprz_mies", "Zaliczki niepobrane w poprzednich miesiącach"),
    ("kom_pit4r_pod_rok_ub", "Podatek z rozliczenia rocznego za rok ubiegły"),
    ("kom_pit4r_zal_ogran", "Zaliczki od dochodów z ograniczeniem poboru"),
    ("kom_pit4r_pod_pfron", "Kwota przekazana na rzecz PFRON"),
    ("kom_pit4r_pod_do_urzedu", "Kwota należna urzędowi skarbowemu"),
    ("kom_pit4r_nagroda", "Wynagrodzenie płatnika"),
    ("kom_pit4r_wplata", "Kwota do wpłaty"),
    ("kom_pit4r_pomniejszenie", "Pomniejszenie podatku"),
    ("kom_pit4r_podatek", "Podatek do wpłaty"),
    ("kom_pit8ar_pod_suma", "Razem zryczałtowany podatek"),
    ("kom_pit8ar_nagroda", "Wynagrodzenie płatnika"),
    ("kom_pit8ar_pomniejszenie", "Pomniejszenie podatku"),
    ("kom_pit8ar_wplata", "Kwota do wpłaty"),
    ("kom_pit8ar_podatek", "Podatek do wpłaty"),
]


def humanise(name):
    st = stem_of(name)
    for rx, cap in STANDARD_CAPTIONS:
        if re.search(rx, st):
            who = " – małżonka" if re.search(r"(malz|malzonek|_mal)$", st) else \
                " – podatnika" if re.search(r"(podatnik|_pod)$", st) else ""
            return cap + who
    for prefix, cap in ROW_CAPTIONS:
        if name.startswith(prefix):
            return cap
    core = st
    words = {"przych": "przychód", "przy": "przychód", "doch": "dochód", "dochod": "dochód", "koszt": "koszty",
             "malz": "małżonek", "malzonek": "małżonek", "podatnik": "podatnik", "zaliczka": "zaliczka",
             "zaplaty": "zapłaty", "nadplata": "nadpłata", "razem": "razem", "podatek": "podatek",
             "odl": "odliczenie", "odliczenia": "odliczenia", "udzial": "udział", "kwota": "kwota",
             "strata": "strata", "wartosc": "wartość", "rok": "rok", "liczba": "liczba"}
    parts = [words.get(w.lower(), w) for w in core.split("_") if w and w not in ("POMOC", "pomoc")]
    text = " ".join(parts)
    text = re.sub(r"\bart\s?(\d+[a-z]{0,2}?)(?:ust\s?(\d+[a-z]?))?(?:pkt\s?(\d+[a-z]?))?(?:lit\s?([a-z]))?\b",
                  lambda m: "art. " + m.group(1) + (f" ust. {m.group(2)}" if m.group(2) else "") +
                  (f" pkt {m.group(3)}" if m.group(3) else "") + (f" lit. {m.group(4)}" if m.group(4) else ""), text)
    return text[:1].upper() + text[1:]


def build(layout, rows, xsd_root, calc_names):
    symbol, version, pages, orient, xsd = FORMS[layout]
    # the long returns set four amounts in a row to keep their page count
    WIDTH_OF["money"] = WIDTH_OF["whole"] = 3 if layout in ("PIT28", "PIT28S", "PIT36", "PIT36S") else 4
    positions = OrderedDict()
    if xsd:
        positions = xsd_positions(os.path.join(xsd_root, "crd.gov.pl", xsd))
    by_pos, same_pos = {}, defaultdict(list)
    for r in rows:
        if r["position"]:
            if r["position"] in by_pos:
                same_pos[r["position"]].append(r)  # further boxes of one position
            else:
                by_pos[r["position"]] = r

    head, person, tail, body = [], [], [], []
    extra = OrderedDict((t, []) for t, _ in EXTRA_SECTIONS.get(layout, []))
    monthly = OrderedDict()  # prefix -> {MM: row}
    for r in rows:
        nm = r["name"]
        mm = re.search(r"_(0[1-9]|1[0-2])$", nm)
        if layout in MONTHLY and mm:
            monthly.setdefault(nm[:-2], {})[mm.group(1)] = r
            continue
        ex = next((t for t, rx in EXTRA_SECTIONS.get(layout, []) if re.search(rx, nm)), None)
        if ex and not (r["position"] and r["position"] in positions):
            extra[ex].append(r)
            continue
        if r["position"] and r["position"] in positions and by_pos.get(r["position"]) is r:
            continue
        if r["position"] and r["position"] in positions:
            continue  # placed beside the first cell of its position
        if HEAD_RE.search(nm):
            head.append(r)
        elif PERSON_RE.search(nm) and r["use"] in ("text", "date"):
            person.append(r)
        elif TAIL_RE.search(nm):
            tail.append(r)
        else:
            body.append(r)

    sections = OrderedDict()  # title -> list of lines

    def sec(title):
        return sections.setdefault(title, [])

    letters = iter("ABCDEFGHIJKLMNOPQRSTUVWXYZ")
    head.sort(key=lambda r: order_key(r["name"], HEAD_ORDER))
    person.sort(key=lambda r: order_key(r["name"], PERSON_ORDER))
    if head:
        t = f"{next(letters)}. MIEJSCE I CEL SKŁADANIA"
        for r in head:
            st = stem_of(r["name"])
            w = 6 if st.startswith(("NIP", "nip")) else 12 if st == "urzad" else None
            sec(t).append(cell_line(r["name"], r["use"], num_of(r), humanise(r["name"]), calc_names, width=w))
    if person:
        t = f"{next(letters)}. DANE IDENTYFIKACYJNE I AKTUALNY ADRES"
        both = len({order_key(r["name"], PERSON_ORDER)[0] for r in person}) > 1
        who = None
        for r in person:
            k = order_key(r["name"], PERSON_ORDER)
            if both and k[0] != who:
                who = k[0]
                sec(t).append("text\t-\t12\t" + ("DANE PODATNIKA" if who == 0 else "DANE MAŁŻONKA"))
            w = PERSON_WIDTHS.get(PERSON_ORDER[k[1]] if k[1] < len(PERSON_ORDER) else "", None)
            sec(t).append(cell_line(r["name"], r["use"], num_of(r), humanise(r["name"]), calc_names, width=w))

    # body: official positions in schema order, the harvested cells placed at their positions,
    # the other harvested cells after the last positioned cell mentioned before them
    # an unpositioned cell goes after the positioned cell whose name shares
    # the longest beginning with its own (kom_pit28_przychod_3_sp beside
    # kom_pit28_przychod_3_razem)
    mapped = [(r["name"].split("_"), r["position"]) for r in rows
              if r["position"] and r["position"] in positions and by_pos.get(r["position"]) is r]
    anchor = {}
    for r in body:
        toks = r["name"].split("_")
        best, best_n = None, 2
        for mt, p in mapped:
            n = 0
            for x, y in zip(toks, mt):
                if x != y:
                    break
                n += 1
            if n > best_n:
                best, best_n = p, n
        anchor.setdefault(best, []).append(r)
    placed = set()
    cur_title, cur_row = None, None
    letter_re = re.compile(r"^([A-Z])(\.\d+)*\.\s")
    for p, (doc, chain, typ) in positions.items():
        lettered = next((d for d in chain + [doc] if letter_re.match(d)), None)
        if lettered and (cur_title is None or cur_title[0] != lettered[0]):
            cur_title = lettered.upper()[:90]
            cur_row = None
        elif cur_title is None:
            cur_title = f"{next(letters, 'Z')}. POZYCJE SZCZEGÓŁOWE"
        row = next((d for d in reversed(chain) if d != lettered), None)
        if row and row != cur_row:
            sec(cur_title).append("text\t-\t12\t" + row[:150])
            cur_row = row
        n, suf = pnum(p)
        number = f"{n}.{suf.strip('_').replace('_', '.')}" if suf.startswith("_") else f"{n}{suf}"
        cap = (doc or row or "")[:140]
        r = by_pos.get(p)
        if r:
            sec(cur_title).append(cell_line(r["name"], r["use"], number, cap, calc_names))
            placed.add(r["name"])
            for o in same_pos.get(p, []):
                sec(cur_title).append(cell_line(o["name"], o["use"], "-", humanise(o["name"]), calc_names))
                placed.add(o["name"])
        else:
            use = xsd_use(typ)
            nm = f"przy_{layout.lower()}_{p}"
            sec(cur_title).append(cell_line(nm, use, number, cap, calc_names))
        for a in anchor.get(p, []):
            sec(cur_title).append(cell_line(a["name"], a["use"], "-", humanise(a["name"]), calc_names))
            placed.add(a["name"])
    rest = [r for r in body if r["name"] not in placed]
    if rest:
        # cells with an e-declaration position first, in the order of the
        # positions; the others in groups of names with the same beginning
        numbered = sorted((r for r in rest if r["position"]), key=lambda r: pnum(r["position"]))
        if numbered:
            t = f"{next(letters, 'Z')}. POZYCJE ZEZNANIA" if not positions else "POZOSTAŁE POZYCJE"
            for r in numbered:
                sec(t).append(cell_line(r["name"], r["use"], num_of(r), humanise(r["name"]), calc_names))
        groups = OrderedDict()
        for r in rest:
            if r["position"]:
                continue
            toks = stem_of(r["name"]).split("_")
            key = "_".join(toks[:2]) if len(toks) > 2 else toks[0]
            groups.setdefault(key, []).append(r)
        # small groups join the group before them
        merged = OrderedDict()
        for key, rs in groups.items():
            if len(rs) < 4 and merged:
                merged[next(reversed(merged))].extend(rs)
            else:
                merged[key] = list(rs)
        for key, rs in merged.items():
            t = f"{next(letters, 'Z')}. {group_title(key)}"
            for r in rs:
                sec(t).append(cell_line(r["name"], r["use"], num_of(r), humanise(r["name"]), calc_names))
    for q in range(4):
        if not monthly:
            break
        months = [f"{m:02d}" for m in range(3 * q + 1, 3 * q + 4)]
        t = f"{next(letters, 'Z')}. DANE ZA MIESIĄCE {months[0]}–{months[-1]}"
        sec(t).append("text\t-\t3\tMiesiąc:")
        for m in months:
            sec(t).append(f"text\t-\t3\t{m}")
        for prefix, cells in monthly.items():
            sec(t).append("text\t-\t3\t" + humanise(prefix.rstrip("_")))
            for m in months:
                r = cells.get(m)
                if r:
                    sec(t).append(cell_line(r["name"], r["use"], "-", "", calc_names, width=3))
                else:
                    sec(t).append("text\t-\t3\t")
    for t, rs in extra.items():
        for r in rs:
            sec(t).append(cell_line(r["name"], r["use"], num_of(r), humanise(r["name"]), calc_names))
    if tail:
        t = f"{next(letters, 'Z')}. INFORMACJE UZUPEŁNIAJĄCE, ZAŁĄCZNIKI I DANE KONTAKTOWE"
        for r in tail:
            sec(t).append(cell_line(r["name"], r["use"], num_of(r), humanise(r["name"]), calc_names))
    return sections


GROUP_WORDS = {"adreszam": "ADRES ZAMIESZKANIA", "adres": "ADRES", "koresp": "KORESPONDENCJA", "przych": "PRZYCHODY",
               "doch": "DOCHODY", "dochod": "DOCHODY", "koszt": "KOSZTY", "koszty": "KOSZTY", "zal": "ZAŁĄCZNIKI",
               "odliczenie": "ODLICZENIA", "odliczenia": "ODLICZENIA", "podatek": "PODATEK", "zaliczka": "ZALICZKI",
               "osobisty": "RACHUNEK OSOBISTY", "pozostaly": "POZOSTAŁE", "przechowywanie": "MIEJSCE PRZECHOWYWANIA",
               "dzialalnosc": "DZIAŁALNOŚĆ", "pomoc": "POMOC", "spolka": "SPÓŁKI", "dziecko": "DZIECI",
               "nalezne": "NALEŻNE", "skladki": "SKŁADKI", "kwota": "KWOTY", "przy": "PRZYCHODY", "ulga": "ULGI",
               "dane": "DANE", "informacje": "INFORMACJE", "korekta": "KOREKTA"}


GROUP_TITLES = {"adres_do": "ADRES DO KORESPONDENCJI", "adres_glownego": "ADRES GŁÓWNEGO MIEJSCA WYKONYWANIA DZIAŁALNOŚCI",
                "adres_pozostaly": "ADRESY POZOSTAŁYCH MIEJSC WYKONYWANIA DZIAŁALNOŚCI"}


def group_title(key):
    if key.lower() in GROUP_TITLES:
        return GROUP_TITLES[key.lower()]
    words = [GROUP_WORDS.get(w.lower(), w.upper()) for w in key.split("_")]
    return " – ".join(OrderedDict.fromkeys(words))[:80]


def num_of(r):
    p = r["position"]
    if not p:
        return "-"
    n, suf = pnum(p)
    return f"{n}.{suf.strip('_').replace('_', '.')}" if suf.startswith("_") else f"{n}{suf}"


def xsd_use(typ):
    t = typ.lower()
    if "kwotac" in t or "kwota0" in t:
        return "whole"
    if "kwota" in t:
        return "money"
    if "data" in t:
        return "date"
    if "wybor" in t or "tak" in t or "int" in t and "1" in t:
        return "check"
    if "procent" in t or "decimal" in t:
        return "ratio"
    if "liczba" in t or "int" in t or "rok" in t:
        return "integer"
    return "text" if t else "money"


def estimate(lines):
    """Height of a section in rows of the generator's grid."""
    h, used = 1, 12
    for ln in lines:
        w = int(ln.split("\t")[9]) if ln.startswith("cell") else 12
        if "hidden" in ln.split("\t")[10 if ln.startswith("cell") else 0]:
            continue
        if used + w > 12:
            h += 1
            used = 0
        used += w
    return h


RADIO_SETS = [  # boxes of which only one may be ticked, beyond the pairs ending _tak / _nie
    ("cb_pitSSER_fizycznych", "cb_pitSSER_prawnych"),
    ("cb_pitSSER_maly_przedsiebiorca", "cb_pitSSER_sredni_przedsiebiorca", "cb_pitSSER_duzy_przedsiebiorca"),
]


def with_radio_groups(sections):
    """Numbers the radio groups of yes/no pairs and of the listed sets."""
    checks = [ln.split("\t")[1] for body in sections.values() for ln in body
              if ln.startswith("cell\t") and ln.split("\t")[2] == "TVXTCheckBox" and ln.split("\t")[8] == "0"]
    group_of, n = {}, 10
    stems = OrderedDict()
    for nm in checks:
        m = re.match(r"^(.*)_(tak|nie)(_\d+)?$", nm)
        if m:
            stems.setdefault((m.group(1), m.group(3)), []).append(nm)
    sets = [v for v in stems.values() if len(v) == 2] + [s for s in RADIO_SETS if all(x in checks for x in s)]
    for members in sets:
        n += 1
        for nm in members:
            group_of[nm] = n
    out = OrderedDict()
    for t, body in sections.items():
        lines = []
        for ln in body:
            f = ln.split("\t")
            if ln.startswith("cell\t") and f[1] in group_of:
                f[8] = str(group_of[f[1]])
                ln = "\t".join(f)
            lines.append(ln)
        out[t] = lines
    return out


ESTATE = {"PIT36S", "PIT36LS", "PIT28S"}
estate_own = set()  # (estate layout, name) named by the estate's own Parts


def estate_view(layout, sections):
    """An estate return carries every cell of its base form (the programs
    share the names) but prints only its own positions: the identity of the
    deceased and the cells its writer numbers; the others are kept hidden."""
    out = OrderedDict()
    carry = []
    for i, (t, body) in enumerate(sections.items()):
        lines = []
        for ln in body:
            f = ln.split("\t")
            if ln.startswith("cell\t"):
                spouse = re.search(r"(malz|malzonek|_mal)(_|$)", f[1])
                monthly = re.search(r"_podatnik_(\d+|razem)$", f[1])
                own = (layout, f[1]) in estate_own
                if not own and (spouse or (f[3] == "-" and i > 1 and not monthly)):
                    f[10] = "hidden" if f[10] == "-" else f[10] + ",hidden"
                    ln = "\t".join(f)
            elif ln.startswith("text\t") and (i > 1 or "MAŁŻONKA" in ln):
                continue  # row headings of the base form
            lines.append(ln)
        visible = any(ln.startswith("cell\t") and "hidden" not in ln.split("\t")[10] for ln in lines)
        if visible:
            out[t] = carry + lines
            carry = []
        else:
            carry += lines
    if carry:
        out[next(reversed(out))] += carry
    return out


def with_overrides(layout, sections, overrides):
    """Hand corrections kept beside the generated start (overrides.tsv):
    LAYOUT NAME COLUMN VALUE, the column by its inventory name."""
    cols = {"class": 2, "number": 3, "type": 4, "format": 5, "limits": 6, "mask": 7, "radio": 8, "width": 9,
            "flags": 10, "caption": 11}
    mine = [o for o in overrides if o[0] == layout]
    if not mine:
        return sections
    out = OrderedDict()
    for t, body in sections.items():
        lines = []
        for ln in body:
            f = ln.split("\t")
            if ln.startswith("cell\t"):
                for _, name, col, value in mine:
                    if f[1] == name:
                        f[cols[col]] = value
                ln = "\t".join(f)
            lines.append(ln)
        out[t] = lines
    return out


OVERRIDES = []


def write(layout, sections, out_dir):
    symbol, version, pages, orient, _ = FORMS[layout]
    sections = with_overrides(layout, sections, OVERRIDES)
    sections = with_radio_groups(sections)
    if layout in ESTATE:
        sections = estate_view(layout, sections)
    lines = [f"# Inventory of the layout {layout}: pages, sections and cells in tab order.",
             "# form SYMBOL VERSION PAGES; page portrait|landscape starts a page; section TITLE;",
             "# cell NAME CLASS NUMBER TYPE FORMAT LIMITS MASK RADIO WIDTH(1/12) FLAGS CAPTION; text NAME WIDTH CAPTION",
             "# (tab separated, '-' = none)",
             f"layout\t{layout}",
             f"form\t{symbol or '-'}\t{version}\t{pages}",
             f"page\t{'landscape' if orient == 'L' else 'portrait'}"]
    landscape_cell = {"PIT28": "kom_pit28_przychod_3_wl_nazwisko"}.get(layout)
    after_landscape = False
    for title, body in sections.items():
        if landscape_cell and any(f"\t{landscape_cell}\t" in b for b in body):
            lines.append("page\tlandscape")
            after_landscape = True
        elif after_landscape:
            lines.append("page\tportrait")
            after_landscape = False
        lines.append(f"section\t{title}")
        lines.extend(body)
    with open(os.path.join(out_dir, f"{layout}.txt"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def main():
    harvest, xsd_root, out_dir = sys.argv[1:4]
    override_file = os.path.join(os.path.dirname(os.path.abspath(harvest)), "overrides.tsv")
    if os.path.exists(override_file):
        for ln in open(override_file, encoding="utf-8"):
            if ln.strip() and not ln.startswith("#"):
                OVERRIDES.append(tuple(ln.rstrip("\n").split("\t", 3)))
    only = set(sys.argv[4:])
    rows = defaultdict(list)
    calc_names = set()
    estate_own.clear()
    for ln in open(harvest, encoding="utf-8"):
        if ln.startswith("#"):
            continue
        layout, name, use, pos, typ, own, decimals, floor = (ln.rstrip("\n").split("\t") + [""] * 8)[:8]
        KINDS[name] = (typ, decimals, floor)
        rows[layout].append({"name": name, "use": use, "position": pos})
        if own:
            estate_own.add((layout, name))
        if typ == "C":
            calc_names.add(name)
    os.makedirs(out_dir, exist_ok=True)
    for layout in FORMS:
        if only and layout not in only:
            continue
        if layout.startswith("PRZEL") or layout in HAND_WRITTEN:
            continue
        # the inventories are kept by hand once written: the seed only starts new ones
        if os.path.exists(os.path.join(out_dir, f"{layout}.txt")) and layout not in only:
            continue
        write(layout, build(layout, rows[layout], xsd_root, calc_names), out_dir)


if __name__ == "__main__":
    main()
