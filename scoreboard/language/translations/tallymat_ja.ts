<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>FeedAddresses</name>
    <message>
        <source>Score bug: %1/overlay/scorebug.html</source>
        <translation>スコアバグ: %1/overlay/scorebug.html</translation>
    </message>
    <message>
        <source>Board: %1/board.html</source>
        <translation>スコアボード: %1/board.html</translation>
    </message>
</context>
<context>
    <name>FeedTab</name>
    <message>
        <source>&amp;Publish the match live</source>
        <translation>試合をライブ配信する(&amp;P)</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>ポート(&amp;O):</translation>
    </message>
    <message>
        <source>(default %1)</source>
        <translation>(既定値: %1)</translation>
    </message>
    <message>
        <source>&amp;Allow other computers</source>
        <translation>他のコンピューターを許可する(&amp;A)</translation>
    </message>
    <message>
        <source>Off: only this computer can open the pages (127.0.0.1).</source>
        <translation>オフ: このコンピューターだけがページを開けます (127.0.0.1)。</translation>
    </message>
    <message>
        <source>Addresses for OBS or a browser:</source>
        <translation>OBS またはブラウザー用のアドレス:</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>コピー(&amp;Y)</translation>
    </message>
    <message>
        <source>Copies the selected address, or all of them.</source>
        <translation>選択したアドレス (未選択ならすべて) をコピーします。</translation>
    </message>
    <message>
        <source>Score bug: an OBS Browser source of 1920 × 1080. Board: any browser window, for a second screen or a lobby TV. The pages only show the match; nothing can change it through them.</source>
        <translation>スコアバグ: 1920 × 1080 の OBS ブラウザーソース。スコアボード: セカンドモニターやロビーのテレビ用の任意のブラウザーウィンドウ。ページは試合を表示するだけで、ページから試合を変更することはできません。</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>The match journal was damaged and a new one cannot be written (%1). The scoreboard runs on without it: a crash would lose the match, and undo is off.</source>
        <translation>試合ジャーナルが破損しており、新しいジャーナルを書き込めません (%1)。スコアボードはジャーナルなしで動作を続けます。クラッシュすると試合が失われ、元に戻す操作は使えません。</translation>
    </message>
    <message>
        <source>The match journal was damaged (%1). It was moved aside as %2 and a new journal started from the match as it stands; undo cannot go back before this.</source>
        <translation>試合ジャーナルが破損していました (%1)。%2 として退避し、現在の試合状態から新しいジャーナルを開始しました。これより前には元に戻せません。</translation>
    </message>
    <message>
        <source>The match journal stopped: %1. The scoreboard runs on without it: a crash would lose the match, and undo is off.</source>
        <translation>試合ジャーナルが停止しました: %1。スコアボードはジャーナルなしで動作を続けます。クラッシュすると試合が失われ、元に戻す操作は使えません。</translation>
    </message>
    <message>
        <source> The scoreboard runs without it: a crash would lose the match, and undo is off.</source>
        <translation>スコアボードはジャーナルなしで動作します。クラッシュすると試合が失われ、元に戻す操作は使えません。</translation>
    </message>
    <message>
        <source>The match journal cannot be kept: the folder %1 cannot be made.</source>
        <translation>試合ジャーナルを保持できません: フォルダー %1 を作成できません。</translation>
    </message>
    <message>
        <source>Another Tallymat is running and keeps the match journal.</source>
        <translation>別の Tallymat が実行中で、試合ジャーナルを使用しています。</translation>
    </message>
    <message>
        <source>The match journal cannot be kept: the folder %1 cannot be written, or the disk is full.</source>
        <translation>試合ジャーナルを保持できません: フォルダー %1 に書き込めないか、ディスクがいっぱいです。</translation>
    </message>
    <message>
        <source>it cannot be moved aside</source>
        <translation>退避できません</translation>
    </message>
    <message>
        <source>The match journal was damaged (%1). It was moved aside as %2 and a new journal started; the last match could not be restored.</source>
        <translation>試合ジャーナルが破損していました (%1)。%2 として退避し、新しいジャーナルを開始しました。最後の試合は復元できませんでした。</translation>
    </message>
    <message>
        <source>The file %1 was not a match journal of this Tallymat (%2). It was moved aside as %3 and a new journal started.</source>
        <translation>ファイル %1 はこの Tallymat の試合ジャーナルではありませんでした (%2)。%3 として退避し、新しいジャーナルを開始しました。</translation>
    </message>
    <message>
        <source>it was damaged (%1) and cannot be moved aside</source>
        <translation>破損しており (%1)、退避できません</translation>
    </message>
    <message>
        <source>The match journal %1 cannot be written (%2): the disk may be full or the folder read-only.</source>
        <translation>試合ジャーナル %1 に書き込めません (%2)。ディスクがいっぱいか、フォルダーが読み取り専用の可能性があります。</translation>
    </message>
    <message>
        <source>it belongs to another program</source>
        <translation>別のプログラムのファイルです</translation>
    </message>
    <message>
        <source>it was written by another version of Tallymat</source>
        <translation>別のバージョンの Tallymat で書き込まれています</translation>
    </message>
    <message>
        <source>the folder does not allow a write-ahead log</source>
        <translation>フォルダーが先行書き込みログ (WAL) を許可していません</translation>
    </message>
    <message>
        <source>The match in the journal could not be read (%1); the scoreboard starts on a fresh board.</source>
        <translation>ジャーナルの試合を読み込めませんでした (%1)。スコアボードは初期状態で開始します。</translation>
    </message>
    <message>
        <source>The match journal is no longer safe: it could not %1. Play goes on and a crash of the program loses nothing, but a power cut could lose the match, and the journal&apos;s log grows until this is put right.</source>
        <translation>試合ジャーナルは安全ではなくなりました: %1 ができませんでした。試合は続行でき、プログラムがクラッシュしても何も失われませんが、停電では試合が失われる可能性があり、解決するまでジャーナルのログは増え続けます。</translation>
    </message>
    <message>
        <source>open the journal file</source>
        <translation>ジャーナルファイルのオープン</translation>
    </message>
    <message>
        <source>check the journal file&apos;s pages</source>
        <translation>ジャーナルファイルのページの検査</translation>
    </message>
    <message>
        <source>move the journal&apos;s log into the database</source>
        <translation>ジャーナルのログのデータベースへの反映</translation>
    </message>
    <message>
        <source>write to the journal file</source>
        <translation>ジャーナルファイルへの書き込み</translation>
    </message>
    <message>
        <source>Restored: match %1, period %2, %3</source>
        <extracomment>The splash&apos;s line on what a restart brought back: the match number, the period and the clock as the board shows them.</extracomment>
        <translation>復元しました: 試合 %1、ピリオド %2、%3</translation>
    </message>
</context>
<context>
    <name>LiveFeed</name>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Not listening on port %1: %2</source>
        <translation>ポート %1 で待ち受けていません: %2</translation>
    </message>
    <message>
        <source>Listening on %1:%2</source>
        <translation>%1:%2 で待ち受け中</translation>
    </message>
</context>
<context>
    <name>MatPublisher</name>
    <message>
        <source>Password of %1 on the broker %2:</source>
        <translation>ブローカー %2 上の %1 のパスワード:</translation>
    </message>
    <message>
        <source>The event name</source>
        <translation>イベント名</translation>
    </message>
    <message>
        <source>The mat</source>
        <translation>マット名</translation>
    </message>
    <message>
        <source>Not publishing: %1</source>
        <translation>配信していません: %1</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Connected to %1: mat %2 of “%3”</source>
        <translation>%1 に接続済み: 「%3」のマット %2</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>%1 に接続中…</translation>
    </message>
    <message>
        <source>Not connected to %1: %2</source>
        <translation>%1 に接続されていません: %2</translation>
    </message>
    <message>
        <source>The system keychain cannot be used (%1).</source>
        <translation>システムのキーチェーンを使用できません (%1)。</translation>
    </message>
</context>
<context>
    <name>MatTile</name>
    <message>
        <source>No match yet</source>
        <translation>試合はまだありません</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>第%1ピリオド</translation>
    </message>
    <message>
        <source>Riding %1</source>
        <translation>ライディング %1</translation>
    </message>
    <message>
        <source>Last: </source>
        <translation>前の試合: </translation>
    </message>
    <message>
        <source>Offline since </source>
        <translation>オフライン開始: </translation>
    </message>
    <message>
        <source>Mat </source>
        <translation>マット </translation>
    </message>
    <message>
        <source>Period %1    Riding %2</source>
        <translation>第%1ピリオド    ライディング %2</translation>
    </message>
</context>
<context>
    <name>MatView</name>
    <message>
        <source>Match %1</source>
        <extracomment>The overview tile&apos;s last bout: &quot;Match 12 · 125 · Lions 5 – 3 Bears&quot;.</extracomment>
        <translation>試合 %1</translation>
    </message>
    <message>
        <source>Injury</source>
        <translation>負傷</translation>
    </message>
    <message>
        <source>Blood</source>
        <translation>出血</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>回復</translation>
    </message>
    <message>
        <source>Head/Neck</source>
        <translation>頭部・頸部</translation>
    </message>
</context>
<context>
    <name>MqttBox</name>
    <message>
        <source>Tournament broker (MQTT)</source>
        <translation>大会ブローカー (MQTT)</translation>
    </message>
    <message>
        <source>Publish this mat to the &amp;broker</source>
        <translation>このマットをブローカーに配信する(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;TLS</source>
        <translation>TLS(&amp;T)</translation>
    </message>
    <message>
        <source>the system&apos;s CA store</source>
        <translation>システムの CA ストア</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>変更なし</translation>
    </message>
    <message>
        <source>e.g. State Open 2026</source>
        <translation>例: 県大会 2026</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>ポート:</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>ホスト(&amp;H):</translation>
    </message>
    <message>
        <source>CA &amp;file:</source>
        <translation>CA ファイル(&amp;F):</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>ユーザー(&amp;U):</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>パスワード(&amp;W):</translation>
    </message>
    <message>
        <source>&amp;Event:</source>
        <translation>イベント(&amp;E):</translation>
    </message>
    <message>
        <source>&amp;Mat:</source>
        <translation>マット(&amp;M):</translation>
    </message>
    <message>
        <source>Connection: Off</source>
        <translation>接続: オフ</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>接続: %1</translation>
    </message>
    <message>
        <source>Kept in the system keychain, never in the settings.</source>
        <translation>設定ではなく、システムのキーチェーンに保存されます。</translation>
    </message>
    <message>
        <source>Kept in the system keychain.</source>
        <translation>システムのキーチェーンに保存されます。</translation>
    </message>
    <message>
        <source>The event name</source>
        <translation>イベント名</translation>
    </message>
    <message>
        <source>The mat</source>
        <translation>マット名</translation>
    </message>
    <message>
        <source>The system keychain cannot be used (%1): the password is asked for at each start and kept nowhere.</source>
        <translation>システムのキーチェーンを使用できません (%1)。パスワードは起動のたびに入力を求められ、どこにも保存されません。</translation>
    </message>
</context>
<context>
    <name>Overview</name>
    <message>
        <source>Tournament broker</source>
        <translation>大会ブローカー</translation>
    </message>
    <message>
        <source>Password of %1 on %2:</source>
        <translation>%2 上の %1 のパスワード:</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>%1 に接続済み</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>%1 に接続中…</translation>
    </message>
    <message>
        <source>Not connected to %1: %2</source>
        <translation>%1 に接続されていません: %2</translation>
    </message>
</context>
<context>
    <name>RuleSet</name>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>NFHS (high school)</source>
        <translation>NFHS (高校)</translation>
    </message>
    <message>
        <source>red and green</source>
        <translation>赤と緑</translation>
    </message>
    <message>
        <source>NCAA (college)</source>
        <translation>NCAA (大学)</translation>
    </message>
    <message>
        <source>UWW (freestyle, Greco-Roman, women)</source>
        <translation>UWW (フリースタイル、グレコローマン、女子)</translation>
    </message>
    <message>
        <source>red and blue</source>
        <translation>赤と青</translation>
    </message>
    <message>
        <source>UWW, 2:00 periods (U15, U17, veterans)</source>
        <translation>UWW、2:00 ピリオド (U15、U17、ベテラン)</translation>
    </message>
</context>
<context>
    <name>RuleSetSummary</name>
    <message>
        <source>injury</source>
        <translation>負傷</translation>
    </message>
    <message>
        <source>blood</source>
        <translation>出血</translation>
    </message>
    <message>
        <source>recovery</source>
        <translation>回復</translation>
    </message>
    <message>
        <source>head/neck</source>
        <translation>頭部・頸部</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>a sentence&apos;s full stop</comment>
        <translation>%1。</translation>
    </message>
    <message>
        <source>The period lengths as set below. Every medical timer counts up, without a limit.</source>
        <translation>ピリオドの長さは下の設定どおり。医療タイマーはすべて制限なしでカウントアップします。</translation>
    </message>
    <message>
        <source> and </source>
        <translation>と</translation>
    </message>
    <message>
        <source>%1 per match</source>
        <translation>%1 (1試合あたり)</translation>
    </message>
    <message>
        <source>%1 per incident</source>
        <translation>%1 (1回あたり)</translation>
    </message>
    <message>
        <source>%1 counts up</source>
        <translation>%1はカウントアップ</translation>
    </message>
    <message>
        <source>%1 count up</source>
        <translation>%1はカウントアップ</translation>
    </message>
    <message>
        <source>; </source>
        <translation>、</translation>
    </message>
    <message>
        <source>Riding-time point at %1 net.</source>
        <translation>正味 %1 でライディングタイムポイント。</translation>
    </message>
    <message>
        <source>usual colours %1</source>
        <translation>通常の色は%1</translation>
    </message>
    <message>
        <source> </source>
        <comment>between sentences</comment>
        <translation> </translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file
%1
is not an ordinary file, so Tallymat cannot save there.</source>
        <translation>設定ファイル
%1
は通常のファイルではないため、Tallymat は保存できません。</translation>
    </message>
    <message>
        <source>Tallymat could not save the settings to
%1
The folder may be read-only, or the disk full.</source>
        <translation>Tallymat は設定を次の場所に保存できませんでした:
%1
フォルダーが読み取り専用か、ディスクがいっぱいの可能性があります。</translation>
    </message>
    <message>
        <source>The settings file
%1
is not an ordinary file. Tallymat starts with its default settings and cannot save changes there.</source>
        <translation>設定ファイル
%1
は通常のファイルではありません。Tallymat は既定の設定で起動し、変更を保存できません。</translation>
    </message>
</context>
<context>
    <name>Tallymat</name>
    <message>
        <source>Tournament broker</source>
        <translation>大会ブローカー</translation>
    </message>
    <message>
        <source>Tallymat</source>
        <translation>Tallymat</translation>
    </message>
</context>
<context>
    <name>TopicLevel</name>
    <message>
        <source>%1 is empty.</source>
        <translation>%1が空です。</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters.</source>
        <translation>%1が %2 文字を超えています。</translation>
    </message>
    <message>
        <source>%1 begins or ends with a space.</source>
        <translation>%1の先頭または末尾が空白です。</translation>
    </message>
    <message>
        <source>%1 may not contain &apos;%2&apos;.</source>
        <translation>%1に「%2」は使えません。</translation>
    </message>
    <message>
        <source>%1 may not contain control characters.</source>
        <translation>%1に制御文字は使えません。</translation>
    </message>
</context>
<context>
    <name>frmChooseKey</name>
    <message>
        <source>Choose Key</source>
        <translation>キーの選択</translation>
    </message>
    <message>
        <source>This key is already in use, please choose another.</source>
        <translation>このキーは既に使われています。別のキーを選んでください。</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>Press the key you would like to %1.</source>
        <translation>%1に使うキーを押してください。</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Help file has been moved from its normal location.  Please reinstall the program.</source>
        <translation>ヘルプファイルが通常の場所にありません。プログラムを再インストールしてください。</translation>
    </message>
    <message>
        <source>Tallymat Help</source>
        <translation>Tallymat ヘルプ</translation>
    </message>
    <message>
        <source>tallymathelpfile.rtf</source>
        <comment>file name</comment>
        <extracomment>The file name of the help document in this language, beside the English one.</extracomment>
        <translation>tallymathelpfile.ja.rtf</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>[No File Selected]</source>
        <translation>[ファイル未選択]</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>背景:</translation>
    </message>
    <message>
        <source>Text Color:</source>
        <translation>文字色:</translation>
    </message>
    <message>
        <source>LED Back Color:</source>
        <translation>LED 背景色:</translation>
    </message>
    <message>
        <source>LED Match Color:</source>
        <translation>LED 試合色:</translation>
    </message>
    <message>
        <source>LED Time Color:</source>
        <translation>LED 時間色:</translation>
    </message>
    <message>
        <source>Home Color:</source>
        <translation>ホーム色:</translation>
    </message>
    <message>
        <source>Visitor Color:</source>
        <translation>ビジター色:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>The changes apply until Tallymat closes.</source>
        <translation>変更は Tallymat を終了するまで有効です。</translation>
    </message>
    <message>
        <source>%1 bouts written.</source>
        <translation>%1 試合を書き出しました。</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <translation>書き出せませんでした: %1</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Live feed</source>
        <translation>ライブ配信</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>Export bouts…</source>
        <translation>試合を書き出す…</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Buzzer Sound</source>
        <translation>ブザー音</translation>
    </message>
    <message>
        <source>Not a playable WAV file: the buzzer stays silent.</source>
        <translation>再生できる WAV ファイルではありません。ブザーは鳴りません。</translation>
    </message>
    <message>
        <source>Reset Keys</source>
        <translation>キーを初期値に戻す</translation>
    </message>
    <message>
        <source>Reset Colors</source>
        <translation>色を初期値に戻す</translation>
    </message>
    <message>
        <source>Home Team Name:</source>
        <translation>ホームチーム名:</translation>
    </message>
    <message>
        <source>Guest Team Name:</source>
        <translation>ビジターチーム名:</translation>
    </message>
    <message>
        <source>Period Durations:</source>
        <translation>ピリオドの長さ:</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>第%1ピリオド</translation>
    </message>
    <message>
        <source>Digit Type:</source>
        <translation>数字の表示方式:</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>線</translation>
    </message>
    <message>
        <source>Dots</source>
        <translation>ドット</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>プレビュー:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>言語:</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>システムの言語</translation>
    </message>
    <message>
        <source>Takes effect at the next start of Tallymat.</source>
        <translation>Tallymat の次回起動時に反映されます。</translation>
    </message>
    <message>
        <source>Rule Set:</source>
        <translation>ルール:</translation>
    </message>
    <message>
        <source>Start / Stop Key:</source>
        <translation>スタート／ストップ:</translation>
    </message>
    <message>
        <source>start / stop the clock</source>
        <translation>時計のスタート／ストップ</translation>
    </message>
    <message>
        <source>Reset Clock Key:</source>
        <translation>時計リセット:</translation>
    </message>
    <message>
        <source>reset the clock</source>
        <translation>時計のリセット</translation>
    </message>
    <message>
        <source>Reset Match Key:</source>
        <translation>試合リセット:</translation>
    </message>
    <message>
        <source>reset the match</source>
        <translation>試合のリセット</translation>
    </message>
    <message>
        <source>Increment Period Key:</source>
        <translation>次のピリオド:</translation>
    </message>
    <message>
        <source>reset to next period</source>
        <translation>次のピリオドへの切り替え</translation>
    </message>
    <message>
        <source># Clear Key:</source>
        <translation># クリア:</translation>
    </message>
    <message>
        <source>clear a number</source>
        <translation>数字のクリア</translation>
    </message>
    <message>
        <source>Home Score +1:</source>
        <translation>ホーム +1:</translation>
    </message>
    <message>
        <source>increment home score</source>
        <translation>ホームの得点を 1 加算</translation>
    </message>
    <message>
        <source>Visitor Score + 1:</source>
        <translation>ビジター +1:</translation>
    </message>
    <message>
        <source>increment visitor score</source>
        <translation>ビジターの得点を 1 加算</translation>
    </message>
    <message>
        <source>Buzzer Key:</source>
        <translation>ブザー:</translation>
    </message>
    <message>
        <source>sound the buzzer</source>
        <translation>ブザーを鳴らす操作</translation>
    </message>
    <message>
        <source>Home Injury Time:</source>
        <translation>ホーム負傷時間:</translation>
    </message>
    <message>
        <source>start / stop the home injury time</source>
        <translation>ホーム負傷時間のスタート／ストップ</translation>
    </message>
    <message>
        <source>Guest Injury Time:</source>
        <translation>ビジター負傷時間:</translation>
    </message>
    <message>
        <source>start / stop the guest injury time</source>
        <translation>ビジター負傷時間のスタート／ストップ</translation>
    </message>
    <message>
        <source>Home Blood Time:</source>
        <translation>ホーム出血時間:</translation>
    </message>
    <message>
        <source>start / stop the home blood time</source>
        <translation>ホーム出血時間のスタート／ストップ</translation>
    </message>
    <message>
        <source>Guest Blood Time:</source>
        <translation>ビジター出血時間:</translation>
    </message>
    <message>
        <source>start / stop the guest blood time</source>
        <translation>ビジター出血時間のスタート／ストップ</translation>
    </message>
    <message>
        <source>Home Recovery Time:</source>
        <translation>ホーム回復時間:</translation>
    </message>
    <message>
        <source>start / stop the home recovery time</source>
        <translation>ホーム回復時間のスタート／ストップ</translation>
    </message>
    <message>
        <source>Guest Recovery Time:</source>
        <translation>ビジター回復時間:</translation>
    </message>
    <message>
        <source>start / stop the guest recovery time</source>
        <translation>ビジター回復時間のスタート／ストップ</translation>
    </message>
    <message>
        <source>Home Head/Neck Time:</source>
        <translation>ホーム頭部・頸部時間:</translation>
    </message>
    <message>
        <source>start / stop the home head and neck time</source>
        <translation>ホーム頭部・頸部時間のスタート／ストップ</translation>
    </message>
    <message>
        <source>Guest Head/Neck Time:</source>
        <translation>ビジター頭部・頸部時間:</translation>
    </message>
    <message>
        <source>start / stop the guest head and neck time</source>
        <translation>ビジター頭部・頸部時間のスタート／ストップ</translation>
    </message>
</context>
<context>
    <name>frmOverview</name>
    <message>
        <source>Tallymat overview – %1</source>
        <translation>Tallymat 全体表示 – %1</translation>
    </message>
</context>
<context>
    <name>frmScoreboard</name>
    <message>
        <source>Match #</source>
        <translation>試合番号</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>ピリオド</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>階級</translation>
    </message>
    <message>
        <source>Time Advantage</source>
        <translation>タイムアドバンテージ</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>チーム</translation>
    </message>
    <message>
        <source>Match Time</source>
        <translation>試合時間</translation>
    </message>
    <message>
        <source>Injury</source>
        <translation>負傷</translation>
    </message>
    <message>
        <source>Blood</source>
        <translation>出血</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>回復</translation>
    </message>
    <message>
        <source>Head/Neck</source>
        <translation>頭部・頸部</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Click to continue.</source>
        <translation>クリックで続行</translation>
    </message>
    <message>
        <source>Press &apos; h &apos; on the scoreboard to view help.</source>
        <translation>ヘルプはスコアボードで &apos; h &apos; キー</translation>
    </message>
    <message>
        <source>By the Tallymat developers</source>
        <translation>Tallymat 開発チーム</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>バージョン %1.%2.%3</translation>
    </message>
</context>
</TS>
