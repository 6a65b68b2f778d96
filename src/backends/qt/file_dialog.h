// SPDX-License-Identifier: MIT
// Open-file and folder dialogs as QFileDialog.
#pragma once

#include <QString>
#include <QWidget>
#include <optional>
#include <string>

namespace qtbackend {

// A filter of names and patterns separated by vertical bars ("WAV Files (*.wav)|*.wav;") in
// the file dialog's terms: one line per name, its patterns in parentheses. Patterns match
// without regard to case, as they do where such filters come from; the pattern that stands for
// executable files becomes "*", and the dialog then lists only files the user may run.
QString QtFileFilter(const std::string& filter);

// Shows a modal open-file dialog; the chosen file's full path, or nothing on a cancel.
std::optional<std::string> OpenFileDialog(QWidget* parent, const std::string& title,
                                          const std::string& filter,
                                          const std::string& initialFile);

// Shows a modal dialog that chooses an existing folder, starting in the user's home; the
// folder's full path, or nothing on a cancel.
std::optional<std::string> ChooseFolderDialog(QWidget* parent, const std::string& title);

}  // namespace qtbackend
