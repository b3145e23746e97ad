#pragma once
// The text of an input field as the calculations take it: UTF-8 bytes.
#include <QLineEdit>
#include <QString>

#include <string>

namespace qtshared {

inline std::string Utf8(const QString& text) { return text.toStdString(); }

inline std::string FieldText(const QLineEdit* edit) { return Utf8(edit->text()); }

}  // namespace qtshared
