# Qt's headers are most of what a file of ours costs to compile: a library of many files
# parses them once, in a precompiled header of its own.
function(tallymat_precompile_qt target)
  target_precompile_headers(${target} PRIVATE
    <QtCore/QObject>
    <QtCore/QString>
    <QtCore/QTimer>
    <QtGui/QPainter>
    <QtWidgets/QWidget>
  )
endfunction()
