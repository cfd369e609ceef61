/*
 * Builds the live feed page and keeps its address list in step with its controls. Load puts
 * settings into the controls and Pending reads them back, so the controls themselves are the
 * pending copy. A change of port, access or the on/off box runs ShowAddresses, which rebuilds the
 * list from Pending. CopyAddresses puts the selected line, or all of them, on the clipboard
 * without the captions.
 */
#include "feedtab.h"

#include "feedaddresses.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

FeedTab::FeedTab(QWidget* parent) : QWidget(parent) {
    m_chkFeedEnabled = new QCheckBox(tr("&Publish the match live"), this);
    m_chkFeedEnabled->setObjectName(QStringLiteral("chkFeedEnabled"));

    auto* portCaption = new QLabel(tr("P&ort:"), this);
    m_spnFeedPort = new QSpinBox(this);
    m_spnFeedPort->setObjectName(QStringLiteral("spnFeedPort"));
    // Port 0 is left out, and 65535 is the largest value 16 bits hold, so the cast in Pending
    // loses nothing.
    m_spnFeedPort->setRange(1, 65535);
    portCaption->setBuddy(m_spnFeedPort);
    auto* portDefault = new QLabel(tr("(default %1)").arg(FeedSettings::DefaultPort), this);

    m_chkFeedAllowOthers = new QCheckBox(tr("&Allow other computers"), this);
    m_chkFeedAllowOthers->setObjectName(QStringLiteral("chkFeedAllowOthers"));
    m_chkFeedAllowOthers->setToolTip(tr("Off: only this computer can open the pages (127.0.0.1)."));

    auto* addresses = new QGroupBox(tr("Addresses for OBS or a browser:"), this);
    addresses->setObjectName(QStringLiteral("fraFeedAddresses"));
    m_lstFeedAddresses = new QListWidget(addresses);
    m_lstFeedAddresses->setObjectName(QStringLiteral("lstFeedAddresses"));
    m_lstFeedAddresses->setMinimumWidth(460);
    m_cmdFeedCopy = new QPushButton(tr("Cop&y"), addresses);
    m_cmdFeedCopy->setObjectName(QStringLiteral("cmdFeedCopy"));
    m_cmdFeedCopy->setToolTip(tr("Copies the selected address, or all of them."));
    auto* addressLayout = new QVBoxLayout(addresses);
    addressLayout->addWidget(m_lstFeedAddresses);
    addressLayout->addWidget(m_cmdFeedCopy, 0, Qt::AlignRight);

    m_lblFeedNote =
        new QLabel(tr("Score bug: an OBS Browser source of 1920 \u00d7 1080. Board: any browser "
                      "window, for a second screen or a lobby TV. The pages only show the match; "
                      "nothing can change it through them."),
                   this);
    m_lblFeedNote->setObjectName(QStringLiteral("lblFeedNote"));
    m_lblFeedNote->setWordWrap(true);

    auto* port = new QHBoxLayout;
    port->addWidget(portCaption);
    port->addWidget(m_spnFeedPort);
    port->addWidget(portDefault);
    port->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_chkFeedEnabled);
    layout->addLayout(port);
    layout->addWidget(m_chkFeedAllowOthers);
    layout->addWidget(addresses);
    layout->addWidget(m_lblFeedNote);
    layout->addStretch();

    connect(m_spnFeedPort, &QSpinBox::valueChanged, this, &FeedTab::ShowAddresses);
    connect(m_chkFeedAllowOthers, &QCheckBox::toggled, this, &FeedTab::ShowAddresses);
    connect(m_chkFeedEnabled, &QCheckBox::toggled, this, &FeedTab::ShowAddresses);
    connect(m_cmdFeedCopy, &QPushButton::clicked, this, &FeedTab::CopyAddresses);
    // A default FeedSettings fills the list at once, before the owner loads the real settings.
    Load({});
}

void FeedTab::Load(const FeedSettings& feed) {
    m_chkFeedEnabled->setChecked(feed.Enabled);
    m_spnFeedPort->setValue(feed.Port);
    m_chkFeedAllowOthers->setChecked(feed.AllowOtherComputers);
    // Controls that already show the given values send no change signal, so the list is filled
    // here explicitly.
    ShowAddresses();
}

FeedSettings FeedTab::Pending() const {
    FeedSettings feed;
    feed.Enabled = m_chkFeedEnabled->isChecked();
    feed.Port = static_cast<std::uint16_t>(m_spnFeedPort->value());
    feed.AllowOtherComputers = m_chkFeedAllowOthers->isChecked();
    return feed;
}

QStringList FeedTab::Addresses() const {
    QStringList lines;
    for (int i = 0; i < m_lstFeedAddresses->count(); ++i)
        lines.append(m_lstFeedAddresses->item(i)->text());
    return lines;
}

void FeedTab::ShowAddresses() {
    const FeedSettings feed = Pending();
    // Rebuilding drops the selection, so a copy after a change of port takes every address until
    // one is selected again.
    m_lstFeedAddresses->clear();
    m_lstFeedAddresses->addItems(FeedAddresses::PageLines(feed.Port, feed.AllowOtherComputers));
    // The addresses lead nowhere until the feed is on; they stay readable for planning.
    m_lstFeedAddresses->setEnabled(feed.Enabled);
    m_cmdFeedCopy->setEnabled(feed.Enabled);
}

void FeedTab::CopyAddresses() {
    // The list keeps QListWidget's default single selection, so this holds one item at most; with
    // none, Addresses supplies every line.
    const QList<QListWidgetItem*> selected = m_lstFeedAddresses->selectedItems();
    QStringList lines;
    for (const QListWidgetItem* item : selected)
        lines.append(item->text());
    if (lines.isEmpty()) lines = Addresses();
    // The part after "Score bug: " is what gets pasted, one address a line.
    for (QString& line : lines)
        line = line.section(QStringLiteral(": "), 1);
    // Each line now starts after its first ": ", so "Board: a: b" has become "a: b"; a line
    // without that separator would have become empty.
    QApplication::clipboard()->setText(lines.join(u'\n'));
}
