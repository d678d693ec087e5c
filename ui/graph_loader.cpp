// SPDX-License-Identifier: GPL-3.0-or-later
#include <dlfcn.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include "graph_panel.h"

namespace {
constexpr char kModuleName[] = "libquelmar_graph.so";
constexpr char kEntryPoint[] = "quelmar_create_graph_panel";
}  // namespace

std::unique_ptr<GraphPanel> LoadGraphPanelFrom(const QStringList& candidates, QString& error) {
  // Each module is loaded once and never unloaded: the window it creates
  // lives on. dlopen is called on the exact path, so that what a failure
  // names is the file that was tried (QLibrary would try other names too and
  // report the last one).
  static QHash<QString, CreateGraphPanelFn> loaded;
  QStringList missing;
  for (const QString& path : candidates) {
    if (CreateGraphPanelFn create = loaded.value(path))
      return std::unique_ptr<GraphPanel>(create());
    if (!QFileInfo::exists(path)) {
      missing << path;
      continue;
    }
    // The first file that exists is the module: a broken one is reported,
    // not passed over for an older one elsewhere.
    void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      // dlerror names the file and what is wrong with it.
      error = QString::fromLocal8Bit(dlerror());
      return nullptr;
    }
    auto create = reinterpret_cast<CreateGraphPanelFn>(dlsym(handle, kEntryPoint));
    if (!create) {
      error = path + QStringLiteral(" is not the graph module: it has no ") +
              QLatin1String(kEntryPoint) + u'.';
      dlclose(handle);
      return nullptr;
    }
    loaded.insert(path, create);
    return std::unique_ptr<GraphPanel>(create());
  }
  error = QStringLiteral("no file ") + missing.join(QStringLiteral(" nor ")) + u'.';
  return nullptr;
}

std::unique_ptr<GraphPanel> LoadGraphPanel(QString& error) {
  const QDir programDir(QCoreApplication::applicationDirPath());
  return LoadGraphPanelFrom(
      {programDir.filePath(QLatin1String(kModuleName)),
       QDir::cleanPath(programDir.filePath(QStringLiteral(QUELMAR_GRAPH_MODULE_DIR "/") +
                                           QLatin1String(kModuleName)))},
      error);
}
