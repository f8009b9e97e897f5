#!/usr/bin/env python3
"""Generates the built-in dictionary documents (resources/dictionaries) from
public reference lists: the ministry's code lists (tax offices, countries,
currencies, special branches of agricultural production), the PKD 2025
classification, the list of public-benefit organisations and the GeoNames
postal codes with the TERYT voivodeship names.

Usage: tools/slowniki/generuj_slowniki.py DATA_DIR [OUT_DIR]
  DATA_DIR    folder with the public reference lists (pkd/, opp/, teryt/, kody_pocztowe/)
  OUT_DIR     default: resources/dictionaries
The ministry's code lists are read from the repository's copies (tests/data/xsd),
the same files the tests compare the dictionaries with.

Documents larger than about a megabyte are written gzip-packed (".xml.gz");
the program unpacks them when it reads the resource.
"""

import csv
import gzip
import io
import os
import re
import sys
from xml.sax.saxutils import escape

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
if len(sys.argv) < 2:
    sys.exit(__doc__)
DATA = sys.argv[1]
OUT = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "resources", "dictionaries")
MF = os.path.join(ROOT, "tests", "data", "xsd", "crd.gov.pl", "xml", "schematy", "dziedzinowe", "mf")
PACK_ABOVE = 1_000_000

OFFICES_XSD = os.path.join(MF, "2022/01/05/eD/KodyUrzedowSkarbowych/KodyUrzedowSkarbowych_v8-0E.xsd")
COUNTRIES_XSD = os.path.join(MF, "2023/09/06/eD/KodyKrajow/KodyKrajow_v13-0E.xsd")
CURRENCIES_XSD = os.path.join(MF, "2025/01/04/eD/KodyWalut/KodyWalut_v2-0E.xsd")
BRANCHES_XSD = os.path.join(MF, "2011/06/21/eD/KodyDSPR/KodyDSPR_v2-0E.xsd")


def enumerations(path):
    text = open(path, encoding="utf-8").read()
    pattern = r'<xsd:enumeration value="([^"]+)">\s*<xsd:annotation>\s*<xsd:documentation>([^<]*)</xsd:documentation>'
    return [(v, " ".join(d.split())) for v, d in re.findall(pattern, text)]


def write(name, root, record, rows, qrc):
    """rows: list of lists of (element, text, attributes)"""
    out = io.StringIO()
    out.write('<?xml version="1.0" encoding="UTF-8"?>\n<%s>\n' % root)
    for row in rows:
        out.write("<%s>" % record)
        for element, text, *attrs in row:
            a = "".join(' %s="%s"' % (k, escape(v, {'"': "&quot;"})) for k, v in (attrs[0] if attrs else {}).items())
            out.write("<%s%s>%s</%s>" % (element, a, escape(text or ""), element) if text else "<%s%s/>" % (element, a))
        out.write("</%s>\n" % record)
    out.write("</%s>\n" % root)
    data = out.getvalue().encode("utf-8")
    file = name.lower() + ".xml"
    if len(data) > PACK_ABOVE:
        file += ".gz"
        data = gzip.compress(data, compresslevel=9, mtime=0)
    with open(os.path.join(OUT, file), "wb") as f:
        f.write(data)
    qrc.append((name, file))
    print("%-24s %6d records  %s (%d bytes)" % (name, len(rows), file, len(data)))


LOWER_WORDS = {"W", "WE", "NAD", "I"}


def title_case(name):
    def word(w):
        if w in LOWER_WORDS:
            return w.lower()
        return "-".join(p[:1] + p[1:].lower() for p in w.split("-"))
    return " ".join(word(w) for w in name.split(" "))


def genitive_office(name):
    """URZĄD SKARBOWY W X -> URZĘDU SKARBOWEGO W X (ordinals and adjectives before it too)."""
    before, after = name.split("URZĄD SKARBOWY", 1)
    words = []
    for w in before.split():
        words.append(w[:-1] + "EGO" if w.endswith("Y") else w + "EGO")
    return " ".join(words + ["URZĘDU SKARBOWEGO" + after])


def offices(qrc):
    offices = enumerations(OFFICES_XSD)
    rows = []
    for code, official in offices:
        nice = title_case(official)
        rows.append([("Nazwa", nice, {"Odsun": "0"}), ("PelnaNazwa1", nice), ("PelnaNazwa2", ""),
                     ("KodPoczt", ""), ("Miasto", ""), ("Adres", ""), ("Bank", ""),
                     ("K1", ""), ("K2", ""), ("K3", ""), ("K4", ""), ("K5", ""),
                     ("Naczelnik", "NACZELNIK " + genitive_office(official)),
                     ("EDeklNazwa", official), ("EdeklNumer", code)])
    write("INITSYSTEMSKARBOWKI", "SlowUrzedySkarbowe", "Urzad", rows, qrc)
    rows = [[("Nazwa", "NACZELNIK " + genitive_office(official)), ("Kod", code)] for code, official in offices]
    write("INITSYSTEMNACZELNICY", "SlowNaczelnicyUS", "Naczelnik", rows, qrc)


def countries(qrc):
    items = enumerations(COUNTRIES_XSD)
    write("INITSYSTEMKRAJE", "SlowKraje", "Kraj", [[("Nazwa", n), ("Skrot", c)] for c, n in items], qrc)
    return dict(items)


# Currencies of a group of countries, named after the group.
CURRENCY_AREAS = {
    "EUR": "UNIA EUROPEJSKA (STREFA EURO)",
    "XAF": "WSPÓLNOTA GOSPODARCZA I WALUTOWA AFRYKI ŚRODKOWEJ",
    "XCD": "WSCHODNIE KARAIBY",
    "XCG": "CURAÇAO I SINT MAARTEN",
    "XOF": "ZACHODNIOAFRYKAŃSKA UNIA GOSPODARCZA I WALUTOWA",
    "XPF": "TERYTORIA FRANCUSKIE NA PACYFIKU",
}
# Where a country has two currencies, the one in everyday use comes first
# (the dictionary keeps one currency per country).
PREFERRED = {"CU": "CUP"}


def currencies(qrc, country_names):
    items = enumerations(CURRENCIES_XSD)
    rows = []
    seen = {}
    for code, name in items:
        country = CURRENCY_AREAS.get(code) or country_names.get(code[:2])
        if not country:
            raise SystemExit("no country for currency " + code)
        rows.append((code[:2], country, [("Kraj", country), ("Nazwa", name), ("Kod", code), ("Numer", "")]))
    ordered = []
    for prefix, country, row in rows:
        if country in seen:
            continue
        candidates = [r for p, c, r in rows if c == country]
        preferred = PREFERRED.get(prefix)
        chosen = next((r for r in candidates if r[2][1] == preferred), candidates[0])
        seen[country] = True
        ordered.append(chosen)
        ordered.extend(r for r in candidates if r is not chosen)  # kept in the file, skipped when loaded
    write("INITSYSTEMWALUTY", "SlowWaluty", "Waluta", ordered, qrc)


def unit_of_branch(number, name):
    n = int(number)
    if n <= 8 or n == 82:
        return "m2"
    if 21 <= n <= 79:
        return "szt."
    if n == 81:
        return "ul"
    return ""


def branches(qrc):
    rows = [[("Nazwa", name), ("Numer", number), ("Jednostka", unit_of_branch(number, name))]
            for number, name in enumerations(BRANCHES_XSD)]
    write("INITSYSTEMDZIALYROLNE", "SlowDzialyRolne", "DzialRolny", rows, qrc)


def pkd(qrc):
    rows = []
    with open(os.path.join(DATA, "pkd", "pkd2025.csv"), encoding="utf-8") as f:
        for r in csv.DictReader(f):
            if r["typ"] == "PODKLASA":
                rows.append([("Kod", r["symbol"]), ("Nazwa", r["nazwa"])])
    write("INITSYSTEMKODYEKD", "SlowKodyEkd", "KodEkd", rows, qrc)


def organisations(qrc):
    rows = []
    with open(os.path.join(DATA, "opp", "opp_1_5_procent_wykaz_2025_wyola.csv"), encoding="utf-8") as f:
        for r in csv.DictReader(f):
            rows.append([("Nazwa", " ".join(r["Name"].split())), ("KRS", r["KRS"].strip()), ("KodPoczt", ""),
                         ("Miasto", r["City"].strip()), ("Powiat", r["County"].strip()), ("Adres", ""),
                         ("Wojewodztwo", r["Voivodeship"].strip()), ("Gmina", r["Municipality"].strip()),
                         ("Rachunek", "")])
    write("INITSYSTEMOPP", "SlowOPP", "Organizacja", rows, qrc)


def strip_prefix(text, prefixes):
    for p in prefixes:
        if text.startswith(p):
            return text[len(p):]
    return text


def postal_codes(qrc):
    # Polish names of voivodeships, counties and communes by their TERYT codes.
    voivodeships, counties, communes = {}, {}, {}
    with open(os.path.join(DATA, "teryt", "TERC_2020-01-01.csv"), encoding="utf-8") as f:
        for r in csv.DictReader(f, delimiter=";"):
            if r["POW"] == "":
                voivodeships[r["WOJ"]] = r["NAZWA"].lower()
            elif r["GMI"] == "":
                counties[r["WOJ"] + r["POW"]] = r["NAZWA"]
            else:
                communes.setdefault(r["WOJ"] + r["POW"] + r["GMI"], r["NAZWA"])
    rows = []
    seen = set()
    with open(os.path.join(DATA, "kody_pocztowe", "geonames_zipcodes_pl.csv"), encoding="utf-8") as f:
        for r in csv.DictReader(f):
            voivodeship = voivodeships.get(r["province_code"][:2], "")
            county = counties.get(r["province_code"]) or strip_prefix(r["province"], ["Powiat ", "powiat "])
            commune = communes.get(r["community_code"]) or strip_prefix(r["community"], ["Gmina ", "gmina "])
            key = (r["zipcode"], r["place"], commune, county, voivodeship)
            if key in seen:
                continue
            seen.add(key)
            rows.append([("PNA", r["zipcode"]), ("Miejscowosc", r["place"]), ("Ulica", ""), ("Numery", ""),
                         ("Gmina", commune), ("Powiat", county), ("Wojewodztwo", voivodeship)])
    rows.sort(key=lambda row: (row[0][1], row[1][1]))
    write("INITSYSTEMKODYPOCZT", "SlowKodyPoczt", "Kod", rows, qrc)


def empty(qrc, name, root, record):
    write(name, root, record, [], qrc)


def main():
    os.makedirs(OUT, exist_ok=True)
    for f in os.listdir(OUT):
        if f.endswith(".xml") or f.endswith(".xml.gz"):
            os.remove(os.path.join(OUT, f))
    qrc = []
    offices(qrc)
    organisations(qrc)
    names = countries(qrc)
    branches(qrc)
    postal_codes(qrc)
    pkd(qrc)
    empty(qrc, "INITSYSTEMKODYSFP", "KodySFP", "KodSFP")
    empty(qrc, "INITSYSTEMKODYRR", "KodyRR", "KodRR")
    empty(qrc, "INITSYSTEMKODYOR", "KodyOR", "KodOR")
    currencies(qrc, names)
    with open(os.path.join(OUT, "dictionaries.qrc"), "w", encoding="utf-8") as f:
        f.write('<!DOCTYPE RCC>\n<RCC version="1.0">\n<qresource prefix="/dictionaries">\n')
        for name, file in qrc:
            f.write('  <file alias="%s">%s</file>\n' % (name, file))
        f.write("</qresource>\n</RCC>\n")


if __name__ == "__main__":
    main()
