<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>FeedAddresses</name>
    <message>
        <source>Score bug: %1/overlay/scorebug.html</source>
        <translation>Marcador de TV: %1/overlay/scorebug.html</translation>
    </message>
    <message>
        <source>Board: %1/board.html</source>
        <translation>Marcador: %1/board.html</translation>
    </message>
</context>
<context>
    <name>FeedTab</name>
    <message>
        <source>&amp;Publish the match live</source>
        <translation>&amp;Publicar el combate en directo</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;uerto:</translation>
    </message>
    <message>
        <source>(default %1)</source>
        <translation>(predeterminado: %1)</translation>
    </message>
    <message>
        <source>&amp;Allow other computers</source>
        <translation>Permitir &amp;otros ordenadores</translation>
    </message>
    <message>
        <source>Off: only this computer can open the pages (127.0.0.1).</source>
        <translation>Desactivado: solo este ordenador puede abrir las páginas (127.0.0.1).</translation>
    </message>
    <message>
        <source>Addresses for OBS or a browser:</source>
        <translation>Direcciones para OBS o un navegador:</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>Cop&amp;iar</translation>
    </message>
    <message>
        <source>Copies the selected address, or all of them.</source>
        <translation>Copia la dirección seleccionada, o todas.</translation>
    </message>
    <message>
        <source>Score bug: an OBS Browser source of 1920 × 1080. Board: any browser window, for a second screen or a lobby TV. The pages only show the match; nothing can change it through them.</source>
        <translation>Marcador de TV: una fuente de navegador de OBS de 1920 × 1080. Marcador: cualquier ventana de navegador, para una segunda pantalla o un televisor en el vestíbulo. Las páginas solo muestran el combate; nada puede cambiarlo a través de ellas.</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>The match journal was damaged and a new one cannot be written (%1). The scoreboard runs on without it: a crash would lose the match, and undo is off.</source>
        <translation>El registro del combate estaba dañado y no se puede escribir uno nuevo (%1). El marcador sigue funcionando sin él: un fallo perdería el combate y deshacer está desactivado.</translation>
    </message>
    <message>
        <source>The match journal was damaged (%1). It was moved aside as %2 and a new journal started from the match as it stands; undo cannot go back before this.</source>
        <translation>El registro del combate estaba dañado (%1). Se apartó como %2 y se empezó uno nuevo con el combate tal como está; deshacer no puede volver a antes de este punto.</translation>
    </message>
    <message>
        <source>The match journal stopped: %1. The scoreboard runs on without it: a crash would lose the match, and undo is off.</source>
        <translation>El registro del combate se detuvo: %1. El marcador sigue funcionando sin él: un fallo perdería el combate y deshacer está desactivado.</translation>
    </message>
    <message>
        <source> The scoreboard runs without it: a crash would lose the match, and undo is off.</source>
        <translation> El marcador funciona sin él: un fallo perdería el combate y deshacer está desactivado.</translation>
    </message>
    <message>
        <source>The match journal cannot be kept: the folder %1 cannot be made.</source>
        <translation>No se puede llevar el registro del combate: no se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>Another Tallymat is running and keeps the match journal.</source>
        <translation>Ya se está ejecutando otro Tallymat que lleva el registro del combate.</translation>
    </message>
    <message>
        <source>The match journal cannot be kept: the folder %1 cannot be written, or the disk is full.</source>
        <translation>No se puede llevar el registro del combate: no se puede escribir en la carpeta %1, o el disco está lleno.</translation>
    </message>
    <message>
        <source>it cannot be moved aside</source>
        <translation>no se puede apartar</translation>
    </message>
    <message>
        <source>The match journal was damaged (%1). It was moved aside as %2 and a new journal started; the last match could not be restored.</source>
        <translation>El registro del combate estaba dañado (%1). Se apartó como %2 y se empezó uno nuevo; no se pudo recuperar el último combate.</translation>
    </message>
    <message>
        <source>The file %1 was not a match journal of this Tallymat (%2). It was moved aside as %3 and a new journal started.</source>
        <translation>El archivo %1 no era un registro de combate de este Tallymat (%2). Se apartó como %3 y se empezó uno nuevo.</translation>
    </message>
    <message>
        <source>it was damaged (%1) and cannot be moved aside</source>
        <translation>estaba dañado (%1) y no se puede apartar</translation>
    </message>
    <message>
        <source>The match journal %1 cannot be written (%2): the disk may be full or the folder read-only.</source>
        <translation>No se puede escribir el registro del combate %1 (%2): puede que el disco esté lleno o la carpeta sea de solo lectura.</translation>
    </message>
    <message>
        <source>it belongs to another program</source>
        <translation>pertenece a otro programa</translation>
    </message>
    <message>
        <source>it was written by another version of Tallymat</source>
        <translation>lo escribió otra versión de Tallymat</translation>
    </message>
    <message>
        <source>the folder does not allow a write-ahead log</source>
        <translation>la carpeta no admite un registro de escritura anticipada</translation>
    </message>
    <message>
        <source>The match in the journal could not be read (%1); the scoreboard starts on a fresh board.</source>
        <translation>No se pudo leer el combate del registro (%1); el marcador empieza en blanco.</translation>
    </message>
    <message>
        <source>The match journal is no longer safe: it could not %1. Play goes on and a crash of the program loses nothing, but a power cut could lose the match, and the journal&apos;s log grows until this is put right.</source>
        <translation>El registro del combate ya no es seguro: no pudo %1. El combate sigue y un fallo del programa no pierde nada, pero un corte de luz podría perder el combate, y el log del registro crece hasta que se solucione.</translation>
    </message>
    <message>
        <source>open the journal file</source>
        <translation>abrir el archivo del registro</translation>
    </message>
    <message>
        <source>check the journal file&apos;s pages</source>
        <translation>comprobar las páginas del archivo del registro</translation>
    </message>
    <message>
        <source>move the journal&apos;s log into the database</source>
        <translation>pasar el log del registro a la base de datos</translation>
    </message>
    <message>
        <source>write to the journal file</source>
        <translation>escribir en el archivo del registro</translation>
    </message>
    <message>
        <source>Restored: match %1, period %2, %3</source>
        <extracomment>The splash&apos;s line on what a restart brought back: the match number, the period and the clock as the board shows them.</extracomment>
        <translation>Recuperado: combate %1, periodo %2, %3</translation>
    </message>
</context>
<context>
    <name>LiveFeed</name>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Not listening on port %1: %2</source>
        <translation>No escucha en el puerto %1: %2</translation>
    </message>
    <message>
        <source>Listening on %1:%2</source>
        <translation>Escuchando en %1:%2</translation>
    </message>
</context>
<context>
    <name>MatPublisher</name>
    <message>
        <source>Password of %1 on the broker %2:</source>
        <translation>Contraseña de %1 en el bróker %2:</translation>
    </message>
    <message>
        <source>The event name</source>
        <translation>El nombre del evento</translation>
    </message>
    <message>
        <source>The mat</source>
        <translation>El tapiz</translation>
    </message>
    <message>
        <source>Not publishing: %1</source>
        <translation>Sin publicar: %1</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Connected to %1: mat %2 of “%3”</source>
        <translation>Conectado a %1: tapiz %2 de «%3»</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Conectando a %1…</translation>
    </message>
    <message>
        <source>Not connected to %1: %2</source>
        <translation>No conectado a %1: %2</translation>
    </message>
    <message>
        <source>The system keychain cannot be used (%1).</source>
        <translation>No se puede usar el llavero del sistema (%1).</translation>
    </message>
</context>
<context>
    <name>MatTile</name>
    <message>
        <source>No match yet</source>
        <translation>Aún no hay combate</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>Periodo %1</translation>
    </message>
    <message>
        <source>Riding %1</source>
        <translation>Tiempo de control %1</translation>
    </message>
    <message>
        <source>Last: </source>
        <translation>Último: </translation>
    </message>
    <message>
        <source>Offline since </source>
        <translation>Sin conexión desde </translation>
    </message>
    <message>
        <source>Mat </source>
        <translation>Tapiz </translation>
    </message>
    <message>
        <source>Period %1    Riding %2</source>
        <translation>Periodo %1    Control %2</translation>
    </message>
</context>
<context>
    <name>MatView</name>
    <message>
        <source>Match %1</source>
        <extracomment>The overview tile&apos;s last bout: &quot;Match 12 · 125 · Lions 5 – 3 Bears&quot;.</extracomment>
        <translation>Combate %1</translation>
    </message>
    <message>
        <source>Injury</source>
        <translation>Lesión</translation>
    </message>
    <message>
        <source>Blood</source>
        <translation>Sangre</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Recuperación</translation>
    </message>
    <message>
        <source>Head/Neck</source>
        <translation>Cabeza/cuello</translation>
    </message>
</context>
<context>
    <name>MqttBox</name>
    <message>
        <source>Tournament broker (MQTT)</source>
        <translation>Bróker del torneo (MQTT)</translation>
    </message>
    <message>
        <source>Publish this mat to the &amp;broker</source>
        <translation>Publicar este tapiz en el &amp;bróker</translation>
    </message>
    <message>
        <source>&amp;TLS</source>
        <translation>&amp;TLS</translation>
    </message>
    <message>
        <source>the system&apos;s CA store</source>
        <translation>el almacén de CA del sistema</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>sin cambios</translation>
    </message>
    <message>
        <source>e.g. State Open 2026</source>
        <translation>p. ej., Campeonato Regional 2026</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Servidor:</translation>
    </message>
    <message>
        <source>CA &amp;file:</source>
        <translation>&amp;Archivo de CA:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Usuario:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>Contra&amp;seña:</translation>
    </message>
    <message>
        <source>&amp;Event:</source>
        <translation>&amp;Evento:</translation>
    </message>
    <message>
        <source>&amp;Mat:</source>
        <translation>&amp;Tapiz:</translation>
    </message>
    <message>
        <source>Connection: Off</source>
        <translation>Conexión: desactivada</translation>
    </message>
    <message>
        <source>Connection: %1</source>
        <translation>Conexión: %1</translation>
    </message>
    <message>
        <source>Kept in the system keychain, never in the settings.</source>
        <translation>Se guarda en el llavero del sistema, nunca en la configuración.</translation>
    </message>
    <message>
        <source>Kept in the system keychain.</source>
        <translation>Se guarda en el llavero del sistema.</translation>
    </message>
    <message>
        <source>The event name</source>
        <translation>El nombre del evento</translation>
    </message>
    <message>
        <source>The mat</source>
        <translation>El tapiz</translation>
    </message>
    <message>
        <source>The system keychain cannot be used (%1): the password is asked for at each start and kept nowhere.</source>
        <translation>No se puede usar el llavero del sistema (%1): la contraseña se pide en cada inicio y no se guarda en ningún sitio.</translation>
    </message>
</context>
<context>
    <name>Overview</name>
    <message>
        <source>Tournament broker</source>
        <translation>Bróker del torneo</translation>
    </message>
    <message>
        <source>Password of %1 on %2:</source>
        <translation>Contraseña de %1 en %2:</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>Conectado a %1</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Conectando a %1…</translation>
    </message>
    <message>
        <source>Not connected to %1: %2</source>
        <translation>No conectado a %1: %2</translation>
    </message>
</context>
<context>
    <name>RuleSet</name>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>NFHS (high school)</source>
        <translation>NFHS (secundaria)</translation>
    </message>
    <message>
        <source>red and green</source>
        <translation>rojo y verde</translation>
    </message>
    <message>
        <source>NCAA (college)</source>
        <translation>NCAA (universidad)</translation>
    </message>
    <message>
        <source>UWW (freestyle, Greco-Roman, women)</source>
        <translation>UWW (libre, grecorromana, femenina)</translation>
    </message>
    <message>
        <source>red and blue</source>
        <translation>rojo y azul</translation>
    </message>
    <message>
        <source>UWW, 2:00 periods (U15, U17, veterans)</source>
        <translation>UWW, periodos de 2:00 (U15, U17, veteranos)</translation>
    </message>
</context>
<context>
    <name>RuleSetSummary</name>
    <message>
        <source>injury</source>
        <translation>lesión</translation>
    </message>
    <message>
        <source>blood</source>
        <translation>sangre</translation>
    </message>
    <message>
        <source>recovery</source>
        <translation>recuperación</translation>
    </message>
    <message>
        <source>head/neck</source>
        <translation>cabeza/cuello</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>a sentence&apos;s full stop</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>The period lengths as set below. Every medical timer counts up, without a limit.</source>
        <translation>Las duraciones de los periodos tal como se fijan abajo. Todos los tiempos médicos cuentan hacia arriba, sin límite.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>%1 per match</source>
        <translation>%1 por combate</translation>
    </message>
    <message>
        <source>%1 per incident</source>
        <translation>%1 por incidente</translation>
    </message>
    <message>
        <source>%1 counts up</source>
        <translation>%1 cuenta hacia arriba</translation>
    </message>
    <message>
        <source>%1 count up</source>
        <translation>%1 cuentan hacia arriba</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Riding-time point at %1 net.</source>
        <translation>Punto por tiempo de control a partir de %1 netos.</translation>
    </message>
    <message>
        <source>usual colours %1</source>
        <translation>colores habituales: %1</translation>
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
        <translation>El archivo de configuración
%1
no es un archivo normal, así que Tallymat no puede guardar en él.</translation>
    </message>
    <message>
        <source>Tallymat could not save the settings to
%1
The folder may be read-only, or the disk full.</source>
        <translation>Tallymat no pudo guardar la configuración en
%1
Puede que la carpeta sea de solo lectura o que el disco esté lleno.</translation>
    </message>
    <message>
        <source>The settings file
%1
is not an ordinary file. Tallymat starts with its default settings and cannot save changes there.</source>
        <translation>El archivo de configuración
%1
no es un archivo normal. Tallymat se inicia con la configuración predeterminada y no puede guardar cambios en él.</translation>
    </message>
</context>
<context>
    <name>Tallymat</name>
    <message>
        <source>Tournament broker</source>
        <translation>Bróker del torneo</translation>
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
        <translation>%1 está vacío.</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters.</source>
        <translation>%1 tiene más de %2 caracteres.</translation>
    </message>
    <message>
        <source>%1 begins or ends with a space.</source>
        <translation>%1 empieza o termina con un espacio.</translation>
    </message>
    <message>
        <source>%1 may not contain &apos;%2&apos;.</source>
        <translation>%1 no puede contener «%2».</translation>
    </message>
    <message>
        <source>%1 may not contain control characters.</source>
        <translation>%1 no puede contener caracteres de control.</translation>
    </message>
</context>
<context>
    <name>frmChooseKey</name>
    <message>
        <source>Choose Key</source>
        <translation>Elegir tecla</translation>
    </message>
    <message>
        <source>This key is already in use, please choose another.</source>
        <translation>Esta tecla ya está en uso; elija otra.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Press the key you would like to %1.</source>
        <translation>Pulse la tecla con la que desea %1.</translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Help file has been moved from its normal location.  Please reinstall the program.</source>
        <translation>El archivo de ayuda no está en su ubicación habitual. Vuelva a instalar el programa.</translation>
    </message>
    <message>
        <source>Tallymat Help</source>
        <translation>Ayuda de Tallymat</translation>
    </message>
    <message>
        <source>tallymathelpfile.rtf</source>
        <comment>file name</comment>
        <extracomment>The file name of the help document in this language, beside the English one.</extracomment>
        <translation>tallymathelpfile.es.rtf</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>[No File Selected]</source>
        <translation>[Ningún archivo seleccionado]</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Fondo:</translation>
    </message>
    <message>
        <source>Text Color:</source>
        <translation>Color del texto:</translation>
    </message>
    <message>
        <source>LED Back Color:</source>
        <translation>Fondo de los LED:</translation>
    </message>
    <message>
        <source>LED Match Color:</source>
        <translation>Color LED del combate:</translation>
    </message>
    <message>
        <source>LED Time Color:</source>
        <translation>Color LED del tiempo:</translation>
    </message>
    <message>
        <source>Home Color:</source>
        <translation>Color local:</translation>
    </message>
    <message>
        <source>Visitor Color:</source>
        <translation>Color visitante:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>The changes apply until Tallymat closes.</source>
        <translation>Los cambios se aplican hasta que se cierre Tallymat.</translation>
    </message>
    <message>
        <source>%1 bouts written.</source>
        <translation>%1 combates escritos.</translation>
    </message>
    <message>
        <source>Not written: %1</source>
        <translation>No escrito: %1</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Live feed</source>
        <translation>Directo</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Export bouts…</source>
        <translation>Exportar combates…</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Buzzer Sound</source>
        <translation>Sonido de la bocina</translation>
    </message>
    <message>
        <source>Not a playable WAV file: the buzzer stays silent.</source>
        <translation>No es un archivo WAV reproducible: la bocina no sonará.</translation>
    </message>
    <message>
        <source>Reset Keys</source>
        <translation>Restablecer teclas</translation>
    </message>
    <message>
        <source>Reset Colors</source>
        <translation>Restablecer colores</translation>
    </message>
    <message>
        <source>Home Team Name:</source>
        <translation>Nombre del equipo local:</translation>
    </message>
    <message>
        <source>Guest Team Name:</source>
        <translation>Nombre del equipo visitante:</translation>
    </message>
    <message>
        <source>Period Durations:</source>
        <translation>Duración de los periodos:</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>Periodo %1</translation>
    </message>
    <message>
        <source>Digit Type:</source>
        <translation>Tipo de dígitos:</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>Dots</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Vista previa:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>The system&apos;s language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>Takes effect at the next start of Tallymat.</source>
        <translation>Se aplica en el próximo inicio de Tallymat.</translation>
    </message>
    <message>
        <source>Rule Set:</source>
        <translation>Reglamento:</translation>
    </message>
    <message>
        <source>Start / Stop Key:</source>
        <translation>Iniciar / detener:</translation>
    </message>
    <message>
        <source>start / stop the clock</source>
        <translation>iniciar / detener el reloj</translation>
    </message>
    <message>
        <source>Reset Clock Key:</source>
        <translation>Reiniciar reloj:</translation>
    </message>
    <message>
        <source>reset the clock</source>
        <translation>reiniciar el reloj</translation>
    </message>
    <message>
        <source>Reset Match Key:</source>
        <translation>Reiniciar combate:</translation>
    </message>
    <message>
        <source>reset the match</source>
        <translation>reiniciar el combate</translation>
    </message>
    <message>
        <source>Increment Period Key:</source>
        <translation>Siguiente periodo:</translation>
    </message>
    <message>
        <source>reset to next period</source>
        <translation>pasar al siguiente periodo</translation>
    </message>
    <message>
        <source># Clear Key:</source>
        <translation># Borrar:</translation>
    </message>
    <message>
        <source>clear a number</source>
        <translation>borrar un número</translation>
    </message>
    <message>
        <source>Home Score +1:</source>
        <translation>Local +1:</translation>
    </message>
    <message>
        <source>increment home score</source>
        <translation>sumar un punto al local</translation>
    </message>
    <message>
        <source>Visitor Score + 1:</source>
        <translation>Visitante +1:</translation>
    </message>
    <message>
        <source>increment visitor score</source>
        <translation>sumar un punto al visitante</translation>
    </message>
    <message>
        <source>Buzzer Key:</source>
        <translation>Bocina:</translation>
    </message>
    <message>
        <source>sound the buzzer</source>
        <translation>hacer sonar la bocina</translation>
    </message>
    <message>
        <source>Home Injury Time:</source>
        <translation>Lesión local:</translation>
    </message>
    <message>
        <source>start / stop the home injury time</source>
        <translation>iniciar / detener el tiempo de lesión del local</translation>
    </message>
    <message>
        <source>Guest Injury Time:</source>
        <translation>Lesión visitante:</translation>
    </message>
    <message>
        <source>start / stop the guest injury time</source>
        <translation>iniciar / detener el tiempo de lesión del visitante</translation>
    </message>
    <message>
        <source>Home Blood Time:</source>
        <translation>Sangre local:</translation>
    </message>
    <message>
        <source>start / stop the home blood time</source>
        <translation>iniciar / detener el tiempo de sangre del local</translation>
    </message>
    <message>
        <source>Guest Blood Time:</source>
        <translation>Sangre visitante:</translation>
    </message>
    <message>
        <source>start / stop the guest blood time</source>
        <translation>iniciar / detener el tiempo de sangre del visitante</translation>
    </message>
    <message>
        <source>Home Recovery Time:</source>
        <translation>Recuperación local:</translation>
    </message>
    <message>
        <source>start / stop the home recovery time</source>
        <translation>iniciar / detener el tiempo de recuperación del local</translation>
    </message>
    <message>
        <source>Guest Recovery Time:</source>
        <translation>Recuperación visitante:</translation>
    </message>
    <message>
        <source>start / stop the guest recovery time</source>
        <translation>iniciar / detener el tiempo de recuperación del visitante</translation>
    </message>
    <message>
        <source>Home Head/Neck Time:</source>
        <translation>Cabeza/cuello local:</translation>
    </message>
    <message>
        <source>start / stop the home head and neck time</source>
        <translation>iniciar / detener el tiempo de cabeza y cuello del local</translation>
    </message>
    <message>
        <source>Guest Head/Neck Time:</source>
        <translation>Cabeza/cuello visitante:</translation>
    </message>
    <message>
        <source>start / stop the guest head and neck time</source>
        <translation>iniciar / detener el tiempo de cabeza y cuello del visitante</translation>
    </message>
</context>
<context>
    <name>frmOverview</name>
    <message>
        <source>Tallymat overview – %1</source>
        <translation>Vista general de Tallymat – %1</translation>
    </message>
</context>
<context>
    <name>frmScoreboard</name>
    <message>
        <source>Match #</source>
        <translation>Combate n.º</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Time Advantage</source>
        <translation>Ventaja de tiempo</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Match Time</source>
        <translation>Tiempo de combate</translation>
    </message>
    <message>
        <source>Injury</source>
        <translation>Lesión</translation>
    </message>
    <message>
        <source>Blood</source>
        <translation>Sangre</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Recuperación</translation>
    </message>
    <message>
        <source>Head/Neck</source>
        <translation>Cabeza/cuello</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Click to continue.</source>
        <translation>Clic para continuar.</translation>
    </message>
    <message>
        <source>Press &apos; h &apos; on the scoreboard to view help.</source>
        <translation>Pulse &apos; h &apos; en el marcador para la ayuda.</translation>
    </message>
    <message>
        <source>By the Tallymat developers</source>
        <translation>De los desarrolladores de Tallymat</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versión %1.%2.%3</translation>
    </message>
</context>
</TS>
