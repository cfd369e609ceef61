<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>FeedAddresses</name>
    <message>
        <source>Score bug: %1/overlay/scorebug.html</source>
        <translation>Skor bandı: %1/overlay/scorebug.html</translation>
    </message>
    <message>
        <source>Board: %1/board.html</source>
        <translation>Skor tabelası: %1/board.html</translation>
    </message>
</context>
<context>
    <name>FeedTab</name>
    <message>
        <source>&amp;Publish the match live</source>
        <translation>Müsabakayı canlı &amp;yayınla</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>Bağlantı &amp;noktası:</translation>
    </message>
    <message>
        <source>(default %1)</source>
        <translation>(varsayılan: %1)</translation>
    </message>
    <message>
        <source>&amp;Allow other computers</source>
        <translation>Diğer &amp;bilgisayarlara izin ver</translation>
    </message>
    <message>
        <source>Off: only this computer can open the pages (127.0.0.1).</source>
        <translation>Kapalı: sayfaları yalnızca bu bilgisayar açabilir (127.0.0.1).</translation>
    </message>
    <message>
        <source>Addresses for OBS or a browser:</source>
        <translation>OBS veya tarayıcı için adresler:</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>&amp;Kopyala</translation>
    </message>
    <message>
        <source>Copies the selected address, or all of them.</source>
        <translation>Seçili adresi ya da tümünü kopyalar.</translation>
    </message>
    <message>
        <source>Score bug: an OBS Browser source of 1920 × 1080. Board: any browser window, for a second screen or a lobby TV. The pages only show the match; nothing can change it through them.</source>
        <translation>Skor bandı: 1920 × 1080 boyutunda bir OBS tarayıcı kaynağı. Skor tabelası: ikinci bir ekran ya da lobideki bir televizyon için herhangi bir tarayıcı penceresi. Sayfalar müsabakayı yalnızca gösterir; onlar üzerinden hiçbir şey değiştirilemez.</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>The match journal was damaged and a new one cannot be written (%1). The scoreboard runs on without it: a crash would lose the match, and undo is off.</source>
        <translation>Müsabaka günlüğü bozuktu ve yenisi yazılamıyor (%1). Skor tabelası günlüksüz çalışmaya devam ediyor: bir çökme müsabakayı kaybettirir ve geri alma kapalıdır.</translation>
    </message>
    <message>
        <source>The match journal was damaged (%1). It was moved aside as %2 and a new journal started from the match as it stands; undo cannot go back before this.</source>
        <translation>Müsabaka günlüğü bozuktu (%1). %2 olarak kenara alındı ve müsabakanın şu anki hâlinden yeni bir günlük başlatıldı; geri alma bu noktanın öncesine gidemez.</translation>
    </message>
    <message>
        <source>The match journal stopped: %1. The scoreboard runs on without it: a crash would lose the match, and undo is off.</source>
        <translation>Müsabaka günlüğü durdu: %1. Skor tabelası günlüksüz çalışmaya devam ediyor: bir çökme müsabakayı kaybettirir ve geri alma kapalıdır.</translation>
    </message>
    <message>
        <source> The scoreboard runs without it: a crash would lose the match, and undo is off.</source>
        <translation> Skor tabelası günlüksüz çalışıyor: bir çökme müsabakayı kaybettirir ve geri alma kapalıdır.</translation>
    </message>
    <message>
        <source>The match journal cannot be kept: the folder %1 cannot be made.</source>
        <translation>Müsabaka günlüğü tutulamıyor: %1 klasörü oluşturulamıyor.</translation>
    </message>
    <message>
        <source>Another Tallymat is running and keeps the match journal.</source>
        <translation>Başka bir Tallymat çalışıyor ve müsabaka günlüğünü o tutuyor.</translation>
    </message>
    <message>
        <source>The match journal cannot be kept: the folder %1 cannot be written, or the disk is full.</source>
        <translation>Müsabaka günlüğü tutulamıyor: %1 klasörüne yazılamıyor ya da disk dolu.</translation>
    </message>
    <message>
        <source>it cannot be moved aside</source>
        <translation>kenara alınamıyor</translation>
    </message>
    <message>
        <source>The match journal was damaged (%1). It was moved aside as %2 and a new journal started; the last match could not be restored.</source>
        <translation>Müsabaka günlüğü bozuktu (%1). %2 olarak kenara alındı ve yeni bir günlük başlatıldı; son müsabaka geri yüklenemedi.</translation>
    </message>
    <message>
        <source>The file %1 was not a match journal of this Tallymat (%2). It was moved aside as %3 and a new journal started.</source>
        <translation>%1 dosyası bu Tallymat’in müsabaka günlüğü değildi (%2). %3 olarak kenara alındı ve yeni bir günlük başlatıldı.</translation>
    </message>
    <message>
        <source>it was damaged (%1) and cannot be moved aside</source>
        <translation>bozuktu (%1) ve kenara alınamıyor</translation>
    </message>
    <message>
        <source>The match journal %1 cannot be written (%2): the disk may be full or the folder read-only.</source>
        <translation>Müsabaka günlüğü %1 yazılamıyor (%2): disk dolu ya da klasör salt okunur olabilir.</translation>
    </message>
    <message>
        <source>it belongs to another program</source>
        <translation>başka bir programa ait</translation>
    </message>
    <message>
        <source>it was written by another version of Tallymat</source>
        <translation>Tallymat’in başka bir sürümü tarafından yazılmış</translation>
    </message>
    <message>
        <source>the folder does not allow a write-ahead log</source>
        <translation>klasör önden yazma günlüğüne (WAL) izin vermiyor</translation>
    </message>
    <message>
        <source>The match in the journal could not be read (%1); the scoreboard starts on a fresh board.</source>
        <translation>Günlükteki müsabaka okunamadı (%1); skor tabelası boş olarak başlıyor.</translation>
    </message>
    <message>
        <source>The match journal is no longer safe: it could not %1. Play goes on and a crash of the program loses nothing, but a power cut could lose the match, and the journal&apos;s log grows until this is put right.</source>
        <translation>Müsabaka günlüğü artık güvenli değil: %1 yapılamadı. Müsabaka sürer ve programın çökmesi hiçbir şey kaybettirmez, ama bir elektrik kesintisi müsabakayı kaybettirebilir ve sorun giderilene kadar günlüğün kaydı büyür.</translation>
    </message>
    <message>
        <source>open the journal file</source>
        <translation>günlük dosyasını açma işlemi</translation>
    </message>
    <message>
        <source>check the journal file&apos;s pages</source>
        <translation>günlük dosyasının sayfalarını denetleme işlemi</translation>
    </message>
    <message>
        <source>move the journal&apos;s log into the database</source>
        <translation>günlüğün kaydını veritabanına aktarma işlemi</translation>
    </message>
    <message>
        <source>write to the journal file</source>
        <translation>günlük dosyasına yazma işlemi</translation>
    </message>
    <message>
        <source>Restored: match %1, period %2, %3</source>
        <extracomment>The splash&apos;s line on what a restart brought back: the match number, the period and the clock as the board shows them.</extracomment>
        <translation>Geri yüklendi: müsabaka %1, devre %2, %3</translation>
    </message>
</context>
<context>
    <name>LiveFeed</name>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Not listening on port %1: %2</source>
        <translation>%1 numaralı bağlantı noktası dinlenmiyor: %2</translation>
    </message>
    <message>
        <source>Listening on %1:%2</source>
        <translation>%1:%2 dinleniyor</translation>
    </message>
</context>
<context>
    <name>MatPublisher</name>
    <message>
        <source>Password of %1 on the broker %2:</source>
        <translation>%2 aracısındaki %1 kullanıcısının parolası:</translation>
    </message>
    <message>
        <source>The event name</source>
        <translation>Etkinlik adı</translation>
    </message>
    <message>
        <source>The mat</source>
        <translation>Minder</translation>
    </message>
    <message>
        <source>Not publishing: %1</source>
        <translation>Yayın yapılmıyor: %1</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Connected to %1: mat %2 of “%3”</source>
        <translation>%1 ile bağlı: “%3” etkinliğinin %2 numaralı minderi</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>%1 ile bağlanılıyor…</translation>
    </message>
    <message>
        <source>Not connected to %1: %2</source>
        <translation>%1 ile bağlı değil: %2</translation>
    </message>
    <message>
        <source>The system keychain cannot be used (%1).</source>
        <translation>Sistem anahtar zinciri kullanılamıyor (%1).</translation>
    </message>
</context>
<context>
    <name>MatTile</name>
    <message>
        <source>No match yet</source>
        <translation>Henüz müsabaka yok</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>%1. devre</translation>
    </message>
    <message>
        <source>Riding %1</source>
        <translation>Kontrol süresi %1</translation>
    </message>
    <message>
        <source>Last: </source>
        <translation>Son: </translation>
    </message>
    <message>
        <source>Offline since </source>
        <translation>Şu saatten beri çevrimdışı: </translation>
    </message>
    <message>
        <source>Mat </source>
        <translation>Minder </translation>
    </message>
    <message>
        <source>Period %1    Riding %2</source>
        <translation>%1. devre    Kontrol %2</translation>
    </message>
</context>
<context>
    <name>MatView</name>
    <message>
        <source>Match %1</source>
        <extracomment>The overview tile&apos;s last bout: &quot;Match 12 · 125 · Lions 5 – 3 Bears&quot;.</extracomment>
        <translation>Müsabaka %1</translation>
    </message>
    <message>
        <source>Injury</source>
        <translation>Sakatlık</translation>
    </message>
    <message>
        <source>Blood</source>
        <translation>Kanama</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Toparlanma</translation>
    </message>
    <message>
        <source>Head/Neck</source>
        <translation>Baş/Boyun</translation>
    </message>
</context>
<context>
    <name>MqttBox</name>
    <message>
        <source>Tournament broker (MQTT)</source>
        <translation>Turnuva aracısı (MQTT)</translation>
    </message>
    <message>
        <source>Publish this mat to the &amp;broker</source>
        <translation>Bu minderi &amp;aracıya yayınla</translation>
    </message>
    <message>
        <source>&amp;TLS</source>
        <translation>&amp;TLS</translation>
    </message>
    <message>
        <source>the system&apos;s CA store</source>
        <translation>sistemin CA deposu</translation>
    </message>
    <message>
        <source>none</source>
        <translation>yok</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>değişmedi</translation>
    </message>
    <message>
        <source>e.g. State Open 2026</source>
        <translation>ör. Bölge Açık 2026</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Bağlantı noktası:</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Sunucu:</translation>
    </message>
    <message>
        <source>CA &amp;file:</source>
        <translation>CA &amp;dosyası:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Kullanıcı:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>&amp;Parola:</translation>
    </message>
    <message>
        <source>&amp;Event:</source>
        <translation>&amp;Etkinlik:</translation>
    </message>
    <message>
        <source>&amp;Mat:</source>
        <translation>&amp;Minder:</translation>
    </message>
    <message>
        <source>Connection: Off</source>
        <translation>Bağlantı: Kapalı</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>Bağlantı: %1</translation>
    </message>
    <message>
        <source>Kept in the system keychain, never in the settings.</source>
        <translation>Ayarlarda değil, sistem anahtar zincirinde saklanır.</translation>
    </message>
    <message>
        <source>Kept in the system keychain.</source>
        <translation>Sistem anahtar zincirinde saklanır.</translation>
    </message>
    <message>
        <source>The event name</source>
        <translation>Etkinlik adı</translation>
    </message>
    <message>
        <source>The mat</source>
        <translation>Minder</translation>
    </message>
    <message>
        <source>The system keychain cannot be used (%1): the password is asked for at each start and kept nowhere.</source>
        <translation>Sistem anahtar zinciri kullanılamıyor (%1): parola her açılışta sorulur ve hiçbir yerde saklanmaz.</translation>
    </message>
</context>
<context>
    <name>Overview</name>
    <message>
        <source>Tournament broker</source>
        <translation>Turnuva aracısı</translation>
    </message>
    <message>
        <source>Password of %1 on %2:</source>
        <translation>%2 üzerindeki %1 kullanıcısının parolası:</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>%1 ile bağlı</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>%1 ile bağlanılıyor…</translation>
    </message>
    <message>
        <source>Not connected to %1: %2</source>
        <translation>%1 ile bağlı değil: %2</translation>
    </message>
</context>
<context>
    <name>RuleSet</name>
    <message>
        <source>Custom</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>NFHS (high school)</source>
        <translation>NFHS (lise)</translation>
    </message>
    <message>
        <source>red and green</source>
        <translation>kırmızı ve yeşil</translation>
    </message>
    <message>
        <source>NCAA (college)</source>
        <translation>NCAA (üniversite)</translation>
    </message>
    <message>
        <source>UWW (freestyle, Greco-Roman, women)</source>
        <translation>UWW (serbest, grekoromen, kadınlar)</translation>
    </message>
    <message>
        <source>red and blue</source>
        <translation>kırmızı ve mavi</translation>
    </message>
    <message>
        <source>UWW, 2:00 periods (U15, U17, veterans)</source>
        <translation>UWW, 2:00 devreler (U15, U17, veteranlar)</translation>
    </message>
</context>
<context>
    <name>RuleSetSummary</name>
    <message>
        <source>injury</source>
        <translation>sakatlık</translation>
    </message>
    <message>
        <source>blood</source>
        <translation>kanama</translation>
    </message>
    <message>
        <source>recovery</source>
        <translation>toparlanma</translation>
    </message>
    <message>
        <source>head/neck</source>
        <translation>baş/boyun</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>a sentence&apos;s full stop</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>The period lengths as set below. Every medical timer counts up, without a limit.</source>
        <translation>Devre süreleri aşağıda ayarlandığı gibidir. Her sağlık süresi sınırsız olarak ileri sayar.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> ve </translation>
    </message>
    <message>
        <source>%1 per match</source>
        <translation>müsabaka başına %1</translation>
    </message>
    <message>
        <source>%1 per incident</source>
        <translation>olay başına %1</translation>
    </message>
    <message>
        <source>%1 counts up</source>
        <translation>%1 ileri sayar</translation>
    </message>
    <message>
        <source>%1 count up</source>
        <translation>%1 ileri sayar</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Riding-time point at %1 net.</source>
        <translation>Net %1 kontrol süresinde bir puan.</translation>
    </message>
    <message>
        <source>usual colours %1</source>
        <translation>olağan renkler %1</translation>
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
        <translation>Ayar dosyası
%1
sıradan bir dosya değil, bu yüzden Tallymat oraya kaydedemiyor.</translation>
    </message>
    <message>
        <source>Tallymat could not save the settings to
%1
The folder may be read-only, or the disk full.</source>
        <translation>Tallymat ayarları şuraya kaydedemedi:
%1
Klasör salt okunur ya da disk dolu olabilir.</translation>
    </message>
    <message>
        <source>The settings file
%1
is not an ordinary file. Tallymat starts with its default settings and cannot save changes there.</source>
        <translation>Ayar dosyası
%1
sıradan bir dosya değil. Tallymat varsayılan ayarlarla başlıyor ve değişiklikleri oraya kaydedemiyor.</translation>
    </message>
</context>
<context>
    <name>Tallymat</name>
    <message>
        <source>Tournament broker</source>
        <translation>Turnuva aracısı</translation>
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
        <translation>%1 boş.</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters.</source>
        <translation>%1, %2 karakterden uzun.</translation>
    </message>
    <message>
        <source>%1 begins or ends with a space.</source>
        <translation>%1 boşlukla başlıyor ya da bitiyor.</translation>
    </message>
    <message>
        <source>%1 may not contain &apos;%2&apos;.</source>
        <translation>%1 &apos;%2&apos; içeremez.</translation>
    </message>
    <message>
        <source>%1 may not contain control characters.</source>
        <translation>%1 denetim karakterleri içeremez.</translation>
    </message>
</context>
<context>
    <name>frmChooseKey</name>
    <message>
        <source>Choose Key</source>
        <translation>Tuş seç</translation>
    </message>
    <message>
        <source>This key is already in use, please choose another.</source>
        <translation>Bu tuş zaten kullanılıyor, lütfen başka bir tuş seçin.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>İ&amp;ptal</translation>
    </message>
    <message>
        <source>Press the key you would like to %1.</source>
        <translation>%1 için kullanmak istediğiniz tuşa basın.</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Help file has been moved from its normal location.  Please reinstall the program.</source>
        <translation>Yardım dosyası olağan yerinde değil. Lütfen programı yeniden kurun.</translation>
    </message>
    <message>
        <source>Tallymat Help</source>
        <translation>Tallymat Yardım</translation>
    </message>
    <message>
        <source>tallymathelpfile.rtf</source>
        <comment>file name</comment>
        <extracomment>The file name of the help document in this language, beside the English one.</extracomment>
        <translation>tallymathelpfile.tr.rtf</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>[No File Selected]</source>
        <translation>[Dosya seçilmedi]</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Arka plan:</translation>
    </message>
    <message>
        <source>Text Color:</source>
        <translation>Metin rengi:</translation>
    </message>
    <message>
        <source>LED Back Color:</source>
        <translation>LED arka plan rengi:</translation>
    </message>
    <message>
        <source>LED Match Color:</source>
        <translation>LED müsabaka rengi:</translation>
    </message>
    <message>
        <source>LED Time Color:</source>
        <translation>LED süre rengi:</translation>
    </message>
    <message>
        <source>Home Color:</source>
        <translation>Ev sahibi rengi:</translation>
    </message>
    <message>
        <source>Visitor Color:</source>
        <translation>Misafir rengi:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>The changes apply until Tallymat closes.</source>
        <translation>Değişiklikler Tallymat kapanana kadar geçerlidir.</translation>
    </message>
    <message>
        <source>%1 bouts written.</source>
        <translation>%1 müsabaka yazıldı.</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <translation>Yazılmadı: %1</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tuşlar</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Renkler</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>Live feed</source>
        <translation>Canlı yayın</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>İ&amp;ptal</translation>
    </message>
    <message>
        <source>Export bouts…</source>
        <translation>Müsabakaları dışa aktar…</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>Buzzer Sound</source>
        <translation>Korna sesi</translation>
    </message>
    <message>
        <source>Not a playable WAV file: the buzzer stays silent.</source>
        <translation>Çalınabilir bir WAV dosyası değil: korna sessiz kalır.</translation>
    </message>
    <message>
        <source>Reset Keys</source>
        <translation>Tuşları sıfırla</translation>
    </message>
    <message>
        <source>Reset Colors</source>
        <translation>Renkleri sıfırla</translation>
    </message>
    <message>
        <source>Home Team Name:</source>
        <translation>Ev sahibi takımın adı:</translation>
    </message>
    <message>
        <source>Guest Team Name:</source>
        <translation>Misafir takımın adı:</translation>
    </message>
    <message>
        <source>Period Durations:</source>
        <translation>Devre süreleri:</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>%1. devre</translation>
    </message>
    <message>
        <source>Digit Type:</source>
        <translation>Rakam türü:</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Çizgiler</translation>
    </message>
    <message>
        <source>Dots</source>
        <translation>Noktalar</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Önizleme:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Dil:</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>Sistemin dili</translation>
    </message>
    <message>
        <source>Takes effect at the next start of Tallymat.</source>
        <translation>Tallymat bir sonraki açılışında geçerli olur.</translation>
    </message>
    <message>
        <source>Rule Set:</source>
        <translation>Kural seti:</translation>
    </message>
    <message>
        <source>Start / Stop Key:</source>
        <translation>Başlat / Durdur:</translation>
    </message>
    <message>
        <source>start / stop the clock</source>
        <translation>saati başlatma / durdurma</translation>
    </message>
    <message>
        <source>Reset Clock Key:</source>
        <translation>Saati sıfırla:</translation>
    </message>
    <message>
        <source>reset the clock</source>
        <translation>saati sıfırlama</translation>
    </message>
    <message>
        <source>Reset Match Key:</source>
        <translation>Müsabakayı sıfırla:</translation>
    </message>
    <message>
        <source>reset the match</source>
        <translation>müsabakayı sıfırlama</translation>
    </message>
    <message>
        <source>Increment Period Key:</source>
        <translation>Sonraki devre:</translation>
    </message>
    <message>
        <source>reset to next period</source>
        <translation>sonraki devreye geçme</translation>
    </message>
    <message>
        <source># Clear Key:</source>
        <translation># Sil:</translation>
    </message>
    <message>
        <source>clear a number</source>
        <translation>bir sayıyı silme</translation>
    </message>
    <message>
        <source>Home Score +1:</source>
        <translation>Ev sahibi +1:</translation>
    </message>
    <message>
        <source>increment home score</source>
        <translation>ev sahibi puanını artırma</translation>
    </message>
    <message>
        <source>Visitor Score + 1:</source>
        <translation>Misafir +1:</translation>
    </message>
    <message>
        <source>increment visitor score</source>
        <translation>misafir puanını artırma</translation>
    </message>
    <message>
        <source>Buzzer Key:</source>
        <translation>Korna:</translation>
    </message>
    <message>
        <source>sound the buzzer</source>
        <translation>kornayı çalma</translation>
    </message>
    <message>
        <source>Home Injury Time:</source>
        <translation>Ev sahibi sakatlık süresi:</translation>
    </message>
    <message>
        <source>start / stop the home injury time</source>
        <translation>ev sahibi sakatlık süresini başlatma / durdurma</translation>
    </message>
    <message>
        <source>Guest Injury Time:</source>
        <translation>Misafir sakatlık süresi:</translation>
    </message>
    <message>
        <source>start / stop the guest injury time</source>
        <translation>misafir sakatlık süresini başlatma / durdurma</translation>
    </message>
    <message>
        <source>Home Blood Time:</source>
        <translation>Ev sahibi kanama süresi:</translation>
    </message>
    <message>
        <source>start / stop the home blood time</source>
        <translation>ev sahibi kanama süresini başlatma / durdurma</translation>
    </message>
    <message>
        <source>Guest Blood Time:</source>
        <translation>Misafir kanama süresi:</translation>
    </message>
    <message>
        <source>start / stop the guest blood time</source>
        <translation>misafir kanama süresini başlatma / durdurma</translation>
    </message>
    <message>
        <source>Home Recovery Time:</source>
        <translation>Ev sahibi toparlanma süresi:</translation>
    </message>
    <message>
        <source>start / stop the home recovery time</source>
        <translation>ev sahibi toparlanma süresini başlatma / durdurma</translation>
    </message>
    <message>
        <source>Guest Recovery Time:</source>
        <translation>Misafir toparlanma süresi:</translation>
    </message>
    <message>
        <source>start / stop the guest recovery time</source>
        <translation>misafir toparlanma süresini başlatma / durdurma</translation>
    </message>
    <message>
        <source>Home Head/Neck Time:</source>
        <translation>Ev sahibi baş/boyun süresi:</translation>
    </message>
    <message>
        <source>start / stop the home head and neck time</source>
        <translation>ev sahibi baş ve boyun süresini başlatma / durdurma</translation>
    </message>
    <message>
        <source>Guest Head/Neck Time:</source>
        <translation>Misafir baş/boyun süresi:</translation>
    </message>
    <message>
        <source>start / stop the guest head and neck time</source>
        <translation>misafir baş ve boyun süresini başlatma / durdurma</translation>
    </message>
</context>
<context>
    <name>frmOverview</name>
    <message>
        <source>Tallymat overview – %1</source>
        <translation>Tallymat genel görünüm – %1</translation>
    </message>
</context>
<context>
    <name>frmScoreboard</name>
    <message>
        <source>Match #</source>
        <translation>Müsabaka no.</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Devre</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Sıklet</translation>
    </message>
    <message>
        <source>Time Advantage</source>
        <translation>Zaman avantajı</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Takım</translation>
    </message>
    <message>
        <source>Match Time</source>
        <translation>Müsabaka süresi</translation>
    </message>
    <message>
        <source>Injury</source>
        <translation>Sakatlık</translation>
    </message>
    <message>
        <source>Blood</source>
        <translation>Kanama</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Toparlanma</translation>
    </message>
    <message>
        <source>Head/Neck</source>
        <translation>Baş/Boyun</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Click to continue.</source>
        <translation>Devam için tıklayın.</translation>
    </message>
    <message>
        <source>Press &apos; h &apos; on the scoreboard to view help.</source>
        <translation>Yardım için tabelada &apos; h &apos; tuşuna basın.</translation>
    </message>
    <message>
        <source>By the Tallymat developers</source>
        <translation>Tallymat geliştiricileri tarafından</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Seçenekler</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Sürüm %1.%2.%3</translation>
    </message>
</context>
</TS>
