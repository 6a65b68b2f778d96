// SPDX-License-Identifier: MIT
#include "backends/qt/file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include "platform/dialogs.h"

namespace qtbackend {

// Splits the text at the bars and takes it in pairs of name and patterns. For example, "WAV Files
// (*.wav)|*.wav;" gives the name "WAV Files" and the patterns "*.wav" and "*.WAV", so the line is
// "WAV Files (*.wav *.WAV)".
QString QtFileFilter(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split(u'|');
  QStringList lines;
  // The loop needs both parts of a pair, so a trailing name with no pattern part after it is
  // dropped.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    // The name may show its patterns already; the dialog reads them from the parentheses,
    // so only the real list goes there.
    QString name = parts[i];
    // Strips one parenthesised group at the end of the name, together with the spaces around it.
    name.remove(QRegularExpression(QStringLiteral("\\s*\\([^()]*\\)\\s*$")));
    QStringList patterns;
    for (const QString& pattern : parts[i + 1].split(u';', Qt::SkipEmptyParts)) {
      const QString trimmed = pattern.trimmed();
      if (trimmed.isEmpty()) continue;
      // Programs are told by their permission, not their name: the dialog lists executable
      // files only (see OpenFileDialog).
      if (trimmed == QLatin1String(platform::kExecutableFiles)) {
        patterns << QStringLiteral("*");
        continue;
      }
      patterns << trimmed;
      // The dialog's own matching is taken here to be case-sensitive, so an upper-case copy is
      // added. A mixed-case name such as "a.Wav" is not matched.
      if (trimmed.toUpper() != trimmed) patterns << trimmed.toUpper();
    }
    lines << name.trimmed() + QStringLiteral(" (") + patterns.join(u' ') + u')';
  }
  return lines.join(QStringLiteral(";;"));
}

std::optional<std::string> OpenFileDialog(QWidget* parent, const std::string& title,
                                          const std::string& filter,
                                          const std::string& initialFile) {
  QFileDialog dialog(parent, QString::fromStdString(title));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setNameFilters(QtFileFilter(filter).split(QStringLiteral(";;"), Qt::SkipEmptyParts));
  if (filter.find(platform::kExecutableFiles) != std::string::npos) {
    // AllDirs keeps folders listed whatever the name filter is, so the user can still move between
    // them.
    dialog.setFilter(QDir::AllDirs | QDir::Files | QDir::Executable | QDir::NoDot);
  }
  if (!initialFile.empty()) {
    const QFileInfo start(QString::fromStdString(initialFile));
    if (start.isDir()) {
      dialog.setDirectory(start.absoluteFilePath());
    } else if (start.absoluteDir().exists()) {
      dialog.setDirectory(start.absolutePath());
      dialog.selectFile(start.fileName());
    }
  }
  // Returns nothing on a cancel or when no file was chosen.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return QFileInfo(dialog.selectedFiles().first()).absoluteFilePath().toStdString();
}

std::optional<std::string> ChooseFolderDialog(QWidget* parent, const std::string& title) {
  QFileDialog dialog(parent, QString::fromStdString(title), QDir::homePath());
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return QFileInfo(dialog.selectedFiles().first()).absoluteFilePath().toStdString();
}

}  // namespace qtbackend
