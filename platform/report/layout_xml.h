#pragma once

// Layout documents: UTF-8 XML whose element names are class names and whose
// attributes are published properties ("Font.Height", "CellDescription.Text").
// Values equal to the class's defaults are left out on write, except the
// name, position, size, ShowHint, Text and fonts. "&", quotes, "<", ">" and
// control characters (line breaks of string lists) are written as decimal
// character references, so every object stays on one line.

#include "platform/report/property_exchange.h"

#include <QByteArray>

#include <memory>

class QXmlStreamReader;

namespace davevo::report {

class ReportComponent;

// Reads a document whose root element must be of the class of `root` into
// it: its properties, then its children created through the class registry.
// Throws ReportError on malformed XML, an unknown class, a child in a
// place it cannot be, or a value that does not read.
void readLayoutInto(ReportComponent& root, const QByteArray& xml);
// Reads any document; the root is created through the registry.
std::unique_ptr<ReportComponent> readLayout(const QByteArray& xml);

QByteArray writeLayout(const ReportComponent& root);

// The same for one element inside a larger document: the reader stands on
// the element's start and is left on its end; the writer indents by depth.
std::unique_ptr<ReportComponent> readLayoutElement(QXmlStreamReader& xml);
void writeLayoutElement(QByteArray& out, const ReportComponent& object, int depth);

// The attributes of `object` that the writer writes.
AttributeList attributesToWrite(const ReportComponent& object);

// Text of an attribute value with the character references used in layouts.
QString escapeAttribute(const QString& value);

} // namespace davevo::report
