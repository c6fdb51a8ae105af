#pragma once
// The two credit messages that the maker's and the product's name show, in
// the main window and in the about box. Their version is fixed: it is not the
// program's version.

#include <QString>

QString shortCredit();
// The short credit followed by the copyright notice.
QString copyrightCredit();
