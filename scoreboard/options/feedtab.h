#pragma once

#include "feedsettings.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

// The "Live feed" tab of the options dialog: the feed on or off, its port, whether other
// computers may connect, and the addresses to paste into OBS or a browser. Like the other
// tabs it edits a pending copy that only OK stores.
class FeedTab : public QWidget {
    Q_OBJECT

public:
    explicit FeedTab(QWidget* parent = nullptr);

    void Load(const FeedSettings& feed);
    FeedSettings Pending() const;
    // The addresses shown, one a line.
    QStringList Addresses() const;

private:
    void ShowAddresses();
    void CopyAddresses();

    QCheckBox* m_chkFeedEnabled = nullptr;
    QSpinBox* m_spnFeedPort = nullptr;
    QCheckBox* m_chkFeedAllowOthers = nullptr;
    QListWidget* m_lstFeedAddresses = nullptr;
    QPushButton* m_cmdFeedCopy = nullptr;
    QLabel* m_lblFeedNote = nullptr;
};
