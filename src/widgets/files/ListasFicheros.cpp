/*
 * Three file-chooser widgets over the file system: a combo of mounted volumes whose item data is
 * each volume's root path, a folder tree that keeps the current folder in path_, and a list of the
 * files of one folder. ListaUnidades finds and chooses volumes by that root path, and only a
 * choice made by the user emits. ListaDirectorios roots its QFileSystemModel at the volume of the
 * path it is given. The model reads folders later, so each loaded folder, inserted row or relayout
 * selects and centres path_ again, until the user scrolls, clicks or types (seguir_).
 */
#include "widgets/files/ListasFicheros.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScrollBar>
#include <QStorageInfo>
#include <QTimer>

#include <algorithm>

namespace lumven::files {

namespace {

// Absolute and cleaned, with no "." or ".." parts and no trailing slash except on the root, so
// paths compare as plain strings with volume roots and model paths.
QString limpa(const QString &ruta) {
    return QDir::cleanPath(QFileInfo(ruta).absoluteFilePath());
}

} // namespace

// --- ListaUnidades ---

ListaUnidades::ListaUnidades(QWidget *pai) : QComboBox(pai) {
    refrescar();
    // activated comes only from the user's choice, never from setCurrentIndex, so programmatic
    // choices raise no unidadCambiada.
    connect(this, &QComboBox::activated, this, [this] { emit unidadCambiada(unidad()); });
}

void ListaUnidades::refrescar() {
    // Kept so that the same volume is chosen again once the items are rebuilt.
    const QString antes = unidad();
    QList<QStorageInfo> volumes;
    for (const QStorageInfo &v : QStorageInfo::mountedVolumes())
        if (v.isValid() && v.isReady() && QFileInfo(v.rootPath()).isDir())
            volumes << v;
    std::sort(volumes.begin(), volumes.end(),
              [](const QStorageInfo &a, const QStorageInfo &b) { return a.rootPath() < b.rootPath(); });
    // Holds back currentIndexChanged and similar signals while the items are cleared and added
    // again.
    QSignalBlocker bloqueo(this);
    clear();
    for (const QStorageInfo &v : volumes) {
        const QString raiz = v.rootPath();
        const QString nome = v.displayName();
        // The label is the root alone when the name is empty or equal to it; otherwise the root
        // with the name in brackets. The item data is always the bare root, which is what findData
        // and unidad() use.
        addItem(nome.isEmpty() || nome == raiz ? raiz
                                               : raiz + QStringLiteral("  [") + nome + QLatin1Char(']'),
                raiz);
    }
    // If the earlier volume is gone, findData gives -1 and std::max falls back to the first item.
    if (!antes.isEmpty())
        setCurrentIndex(std::max(0, findData(antes)));
}

QString ListaUnidades::unidad() const {
    return currentData().toString();
}

void ListaUnidades::ponerUnidadDe(const QString &ruta) {
    QString raiz = QStorageInfo(ruta).rootPath();
    // An unknown root may be a volume mounted since the last read, so the list is read once more
    // before falling back.
    if (findData(raiz) < 0)
        refrescar();
    if (findData(raiz) < 0) {
        // Not a volume of the list (for example inside a bind mount): the longest root that
        // holds the path.
        const QString r = limpa(ruta);
        raiz.clear();
        for (int i = 0; i < count(); ++i) {
            const QString c = itemData(i).toString();
            // The root must be followed by a slash in the path, so root "/media/us" does not claim
            // "/media/usb2/x"; a root already ending in "/" (such as "/") is used as it is.
            if ((r == c || r.startsWith(c.endsWith(QLatin1Char('/')) ? c : c + QLatin1Char('/'))) &&
                c.size() > raiz.size())
                raiz = c;
        }
    }
    QSignalBlocker bloqueo(this);
    // When no root matched, raiz is empty, findData returns -1 and no volume is chosen.
    setCurrentIndex(findData(raiz));
}

// --- ListaDirectorios ---

ListaDirectorios::ListaDirectorios(QWidget *pai) : QTreeView(pai), modelo_(new QFileSystemModel(this)) {
    modelo_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    modelo_->setReadOnly(true);
    setModel(modelo_);
    for (int c = 1; c < modelo_->columnCount(); ++c)
        hideColumn(c);
    header()->hide();
    setUniformRowHeights(true);
    // A load of path_ or of any folder above it may let the model resolve path_ now, so the tree
    // tries again to open and select it; the added slash keeps "/a/b" from matching "/a/bc".
    connect(modelo_, &QFileSystemModel::directoryLoaded, this, [this](const QString &carpeta) {
        if (path_ == carpeta ||
            path_.startsWith(carpeta.endsWith(QLatin1Char('/')) ? carpeta : carpeta + '/'))
            amosarActual();
    });
    connect(modelo_, &QAbstractItemModel::rowsInserted, this, &ListaDirectorios::centrarAoRematar);
    connect(modelo_, &QAbstractItemModel::layoutChanged, this, &ListaDirectorios::centrarAoRematar);
    // actionTriggered comes from the user working the scrollbar, not from scrollTo, so only the
    // user stops the following.
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] { seguir_ = false; });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &i) {
        if (!i.isValid())
            return;
        const QString ruta = modelo_->filePath(i);
        // A current index that already is path_ emits nothing.
        if (ruta == path_)
            return;
        path_ = ruta;
        emit pathCambiado(path_);
    });
}

void ListaDirectorios::amosarActual() {
    const QModelIndex i = modelo_->index(path_);
    // The model has not loaded the whole chain down to path_ yet; the directoryLoaded handler
    // calls here again once it has.
    if (!i.isValid())
        return;
    for (QModelIndex p = i.parent(); p.isValid(); p = p.parent())
        expand(p);
    expand(i); // its subfolders shown, as a folder list shows them
    {
        // Blocked so that placing the current index here is not taken as the user's move by the
        // currentChanged handler.
        QSignalBlocker bloqueo(selectionModel());
        setCurrentIndex(i);
    }
    scrollTo(i, QAbstractItemView::PositionAtCenter);
    centrarAoRematar();
}

void ListaDirectorios::centrarAoRematar() {
    // At most one centring is queued at a time, and none once the user has taken the list in hand.
    if (!seguir_ || centradoPendente_)
        return;
    centradoPendente_ = true;
    // A zero timeout runs after the pending events, so the rows inserted or sorted are laid out
    // before scrolling.
    QTimer::singleShot(0, this, [this] {
        centradoPendente_ = false;
        const QModelIndex i = modelo_->index(path_);
        if (seguir_ && i.isValid())
            scrollTo(i, QAbstractItemView::PositionAtCenter);
    });
}

void ListaDirectorios::showEvent(QShowEvent *e) {
    // Geometry may be unknown while hidden, so the current folder is centred once the view is
    // shown.
    QTreeView::showEvent(e);
    centrarAoRematar();
}

void ListaDirectorios::mousePressEvent(QMouseEvent *e) {
    seguir_ = false;
    QTreeView::mousePressEvent(e);
}

void ListaDirectorios::wheelEvent(QWheelEvent *e) {
    seguir_ = false;
    QTreeView::wheelEvent(e);
}

void ListaDirectorios::keyPressEvent(QKeyEvent *e) {
    seguir_ = false;
    QTreeView::keyPressEvent(e);
}

void ListaDirectorios::setPath(const QString &ruta) {
    const QString r = limpa(ruta);
    // Falls back to the file-system root when no volume can be found for the path.
    const QString raiz = QStorageInfo(r).isValid() ? QStorageInfo(r).rootPath() : QDir::rootPath();
    modelo_->setRootPath(raiz);
    setRootIndex(modelo_->index(raiz));
    // Compared before path_ is overwritten; setting the same folder again emits nothing but still
    // opens and centres it.
    const bool cambia = r != path_;
    path_ = r;
    // Every setPath starts following again, even after the user has scrolled.
    seguir_ = true;
    amosarActual();
    if (cambia) {
        emit pathCambiado(path_);
    }
}

// --- ListaFicheros ---

ListaFicheros::ListaFicheros(QWidget *pai) : QListView(pai), modelo_(new QFileSystemModel(this)) {
    modelo_->setFilter(QDir::Files);
    modelo_->setReadOnly(true);
    setModel(modelo_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QListView::clicked, this,
            [this](const QModelIndex &i) { emit ficheroPulsado(modelo_->fileName(i)); });
}

void ListaFicheros::setPath(const QString &ruta) {
    path_ = limpa(ruta);
    // setRootPath returns the folder's index, so the view shows that folder's children as the
    // model reads them.
    setRootIndex(modelo_->setRootPath(path_));
}

QStringList ListaFicheros::nomes() const {
    QStringList r;
    const QModelIndex raiz = rootIndex();
    // Reads the rows the model holds under the root now, in the model's order.
    for (int i = 0; i < modelo_->rowCount(raiz); ++i)
        r << modelo_->fileName(modelo_->index(i, 0, raiz));
    return r;
}

} // namespace lumven::files
