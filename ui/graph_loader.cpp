// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include "graph_panel.h"

std::unique_ptr<GraphPanel> LoadGraphPanel(QString& error) {
  // Loaded once and never unloaded: the window it creates lives on.
  static QLibrary module;
  if (!module.isLoaded()) {
    const QString name = QStringLiteral("libquelmar_graph.so");
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString candidates[] = {
        programDir.filePath(name),
        programDir.filePath(QStringLiteral(QUELMAR_GRAPH_MODULE_DIR "/") + name),
    };
    for (const QString& path : candidates) {
      module.setFileName(path);
      if (module.load()) break;
    }
    if (!module.isLoaded()) {
      error = module.errorString();
      return nullptr;
    }
  }
  auto create = reinterpret_cast<CreateGraphPanelFn>(module.resolve("quelmar_create_graph_panel"));
  if (!create) {
    error = module.errorString();
    return nullptr;
  }
  return std::unique_ptr<GraphPanel>(create());
}
