// The papers of a case for the file, the bank and the creditor: the monthly record, the transfer
// list and the draft declaration of § 840 ZPO. Each is a title and lines, shown as text on the
// screen and painted on pages for print and PDF (ui/export/paperprint.h) from the same lines.
#pragma once

#include <QList>
#include <QString>

#include <string>

namespace trevalo {

// The employer as the papers name it (the Drittschuldner); where it is kept is the caller's.
struct Employer {
    std::string name;
    std::string address; // lines joined by newlines
};

struct PaperLine {
    QString text;
    int indent = 0;       // levels below the heading it follows
    bool heading = false; // in bold on paper
};

struct Paper {
    QString title;
    QString mark; // under the title, in bold on every page: "ENTWURF …"; empty for none
    QList<PaperLine> lines;

    void heading(const QString &text) { lines << PaperLine{text, 0, true}; }
    void line(const QString &text, int indent = 0) { lines << PaperLine{text, indent, false}; }
    void gap() { lines << PaperLine{}; }
    // The title, the mark and the lines, each indent level two spaces: for the screen and the
    // clipboard.
    QString text() const;
};

// "Muster GmbH, Hauptstraße 1, 12345 Berlin": the employer on one line.
QString employerLine(const Employer &employer);

} // namespace trevalo
