<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BatchCommand</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1:%2: %3</source>
        <translation>%1:%2: %3</translation>
    </message>
    <message>
        <source>Interrupted: %L1 of %L2 covers written to %3.</source>
        <translation>Unterbrochen: %L1 von %L2 Covern nach %3 geschrieben.</translation>
    </message>
    <message>
        <source>%L1 of %L2 covers written to %3; %L4 rows failed.</source>
        <translation>%L1 von %L2 Covern nach %3 geschrieben; %L4 Zeilen sind fehlgeschlagen.</translation>
    </message>
    <message>
        <source>%L1 covers written to %2.</source>
        <translation>%L1 Cover nach %2 geschrieben.</translation>
    </message>
</context>
<context>
    <name>BatchCsv</name>
    <message>
        <source>Out of memory.</source>
        <translation>Nicht genug Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>A quote is out of place: a field in quotes must be quoted whole, its own quotes doubled, and closed.</source>
        <translation>Ein Anführungszeichen steht falsch: Ein Feld in Anführungszeichen muss ganz darin stehen, seine eigenen Anführungszeichen verdoppelt, und geschlossen werden.</translation>
    </message>
    <message>
        <source>The table is too large to read.</source>
        <translation>Die Tabelle ist zu groß zum Lesen.</translation>
    </message>
    <message>
        <source>The table is not UTF-8 text.</source>
        <translation>Die Tabelle ist kein UTF-8-Text.</translation>
    </message>
    <message>
        <source>The table is empty: its first line must name the columns.</source>
        <translation>Die Tabelle ist leer: Ihre erste Zeile muss die Spalten benennen.</translation>
    </message>
</context>
<context>
    <name>BatchPlanning</name>
    <message>
        <source>There is no such file.</source>
        <translation>Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>Es ist ein Ordner.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>It is larger than a table of covers can be (%L1 MB).</source>
        <translation>Sie ist größer, als eine Tabelle von Covern sein kann (%L1 MB).</translation>
    </message>
    <message>
        <source>It cannot be read.</source>
        <translation>Sie kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Unknown column &quot;%1&quot;; the columns are %2.</source>
        <translation>Unbekannte Spalte „%1“; die Spalten sind %2.</translation>
    </message>
    <message>
        <source>The column &quot;%1&quot; is named twice.</source>
        <translation>Die Spalte „%1“ ist zweimal benannt.</translation>
    </message>
    <message>
        <source>There is no column &quot;output&quot; to name each cover&apos;s file.</source>
        <translation>Es gibt keine Spalte „output“, die die Datei jedes Covers benennt.</translation>
    </message>
    <message>
        <source>The row names no output file.</source>
        <translation>Die Zeile nennt keine Ausgabedatei.</translation>
    </message>
    <message>
        <source>The output &quot;%1&quot; is not inside the output folder.</source>
        <translation>Die Ausgabe „%1“ liegt nicht im Ausgabeordner.</translation>
    </message>
    <message>
        <source>The output &quot;%1&quot; is a link.</source>
        <translation>Die Ausgabe „%1“ ist eine Verknüpfung.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1:%2: %3</source>
        <translation>%1:%2: %3</translation>
    </message>
    <message>
        <source>The output folder %1 cannot be made.</source>
        <translation>Der Ausgabeordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The row has %L1 fields; the header names %L2.</source>
        <translation>Die Zeile hat %L1 Felder; die Kopfzeile nennt %L2.</translation>
    </message>
    <message>
        <source>Line %L1 writes &quot;%2&quot; already.</source>
        <translation>Zeile %L1 schreibt „%2“ bereits.</translation>
    </message>
    <message>
        <source>The output &quot;%1&quot; does not end in .png, .jpg or .pdf, and no --type was given.</source>
        <translation>Die Ausgabe „%1“ endet nicht auf .png, .jpg oder .pdf, und --type wurde nicht angegeben.</translation>
    </message>
</context>
<context>
    <name>BatchProgressLine</name>
    <message>
        <source>%L1 of %L2 covers</source>
        <translation>%L1 von %L2 Covern</translation>
    </message>
    <message>
        <source>, %L1 a second, %2 left</source>
        <translation>, %L1 pro Sekunde, noch %2</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <source>The photo %1 cannot be used: %2</source>
        <translation>Das Foto %1 kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>%1 exists already; --overwrite replaces it.</source>
        <translation>%1 gibt es bereits; --overwrite ersetzt es.</translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>%1 wurde nicht geschrieben: %2</translation>
    </message>
    <message>
        <source>The worker making this row stopped (status %1).</source>
        <translation>Der Prozess, der diese Zeile erstellte, wurde beendet (Status %1).</translation>
    </message>
    <message>
        <source>No worker could be started for this row: %1</source>
        <translation>Für diese Zeile konnte kein Prozess gestartet werden: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>ButtonLabels</name>
    <message>
        <source>Title colour</source>
        <translation>Farbe des Titels</translation>
    </message>
    <message>
        <source>Title font</source>
        <translation>Schrift des Titels</translation>
    </message>
    <message>
        <source>Subtitle colour</source>
        <translation>Farbe des Untertitels</translation>
    </message>
    <message>
        <source>Subtitle font</source>
        <translation>Schrift des Untertitels</translation>
    </message>
    <message>
        <source>Header colour</source>
        <translation>Farbe der Überschrift</translation>
    </message>
    <message>
        <source>Header font</source>
        <translation>Schrift der Überschrift</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Farbe des Textes</translation>
    </message>
    <message>
        <source>Text font</source>
        <translation>Schrift des Textes</translation>
    </message>
    <message>
        <source>Open a photo for the cover</source>
        <translation>Ein Foto für das Cover öffnen</translation>
    </message>
    <message>
        <source>Save the cover as a one-page PDF file</source>
        <translation>Das Cover als einseitige PDF-Datei speichern</translation>
    </message>
    <message>
        <source>Save the cover as a PNG or JPEG image at 300 ppi</source>
        <translation>Das Cover als PNG- oder JPEG-Bild mit 300 ppi speichern</translation>
    </message>
    <message>
        <source>Print the cover on a printer of your choice</source>
        <translation>Das Cover auf einem Drucker Ihrer Wahl drucken</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Write the cover given as the file (a cover file or a PDF that Quillbay wrote) to OUT, without a window, and exit.</source>
        <translation>Das als Datei angegebene Cover (eine Cover-Datei oder ein von Quillbay geschriebenes PDF) ohne Fenster nach OUT schreiben und beenden.</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>OUT</translation>
    </message>
    <message>
        <source>The type of output: png, jpeg, pdf, or pdf-print (a PDF with 3 mm of bleed). Without it the output&apos;s name tells: .png, .jpg, .jpeg or .pdf.</source>
        <translation>Die Art der Ausgabe: png, jpeg, pdf oder pdf-print (ein PDF mit 3 mm Beschnitt). Ohne diese Angabe entscheidet der Name der Ausgabe: .png, .jpg, .jpeg oder .pdf.</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TYPE</translation>
    </message>
    <message>
        <source>Replace a text of the cover: ROLE is title, subtitle, header or text. May be given for each.</source>
        <translation>Einen Text des Covers ersetzen: ROLE ist title, subtitle, header oder text. Für jeden einzeln angebbar.</translation>
    </message>
    <message>
        <source>ROLE=TEXT</source>
        <translation>ROLE=TEXT</translation>
    </message>
    <message>
        <source>Replace the photo, fitted to the page as the window fits an opened photo.</source>
        <translation>Das Foto ersetzen, auf die Seite eingepasst wie im Fenster ein geöffnetes Foto.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Replace output files that exist already.</source>
        <translation>Bereits vorhandene Ausgabedateien ersetzen.</translation>
    </message>
    <message>
        <source>Make one cover for each row of the table ROWS (CSV, UTF-8, a header row naming the columns output, title, subtitle, header, text and photo; photos are found relative to the table).</source>
        <translation>Ein Cover für jede Zeile der Tabelle ROWS erstellen (CSV, UTF-8, eine Kopfzeile mit den Spalten output, title, subtitle, header, text und photo; Fotos werden relativ zur Tabelle gesucht).</translation>
    </message>
    <message>
        <source>ROWS</source>
        <translation>ROWS</translation>
    </message>
    <message>
        <source>The cover that every row of --batch starts from.</source>
        <translation>Das Cover, von dem jede Zeile von --batch ausgeht.</translation>
    </message>
    <message>
        <source>COVER</source>
        <translation>COVER</translation>
    </message>
    <message>
        <source>The folder that --batch writes into; no row writes outside it.</source>
        <translation>Der Ordner, in den --batch schreibt; keine Zeile schreibt außerhalb davon.</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>DIR</translation>
    </message>
    <message>
        <source>The number of processes that share the rows of --batch (default: one a core).</source>
        <translation>Die Zahl der Prozesse, die sich die Zeilen von --batch teilen (Vorgabe: einer je Kern).</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>--export and --batch cannot be given together.</source>
        <translation>--export und --batch können nicht zusammen angegeben werden.</translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation>--%1 ist mehr als einmal angegeben.</translation>
    </message>
    <message>
        <source>--%1 goes with --export.</source>
        <translation>--%1 gehört zu --export.</translation>
    </message>
    <message>
        <source>--%1 goes with --batch.</source>
        <translation>--%1 gehört zu --batch.</translation>
    </message>
    <message>
        <source>--%1 goes with --export or --batch.</source>
        <translation>--%1 gehört zu --export oder --batch.</translation>
    </message>
    <message>
        <source>Unknown type &quot;%1&quot;; the types are png, jpeg, pdf and pdf-print.</source>
        <translation>Unbekannte Art „%1“; die Arten sind png, jpeg, pdf und pdf-print.</translation>
    </message>
    <message>
        <source>--export needs the cover to write out.</source>
        <translation>--export braucht das Cover, das geschrieben werden soll.</translation>
    </message>
    <message>
        <source>Only one cover can be written out at a time; &quot;%1&quot; is one too many.</source>
        <translation>Es kann nur ein Cover auf einmal geschrieben werden; „%1“ ist eines zu viel.</translation>
    </message>
    <message>
        <source>The type of &quot;%1&quot; is not told by its name; name it .png, .jpg or .pdf, or give --type.</source>
        <translation>Die Art von „%1“ geht aus dem Namen nicht hervor; nennen Sie die Datei .png, .jpg oder .pdf, oder geben Sie --type an.</translation>
    </message>
    <message>
        <source>--set takes ROLE=TEXT, ROLE being title, subtitle, header or text, not &quot;%1&quot;.</source>
        <translation>--set erwartet ROLE=TEXT, wobei ROLE title, subtitle, header oder text ist, nicht „%1“.</translation>
    </message>
    <message>
        <source>--batch takes no file of its own; &quot;%1&quot; is one too many.</source>
        <translation>--batch nimmt keine eigene Datei; „%1“ ist eine zu viel.</translation>
    </message>
    <message>
        <source>--batch needs --template and --out-dir.</source>
        <translation>--batch braucht --template und --out-dir.</translation>
    </message>
    <message>
        <source>--jobs takes a number from 1 to %1, not &quot;%2&quot;.</source>
        <translation>--jobs erwartet eine Zahl von 1 bis %1, nicht „%2“.</translation>
    </message>
    <message>
        <source>Only one file can be opened; &quot;%1&quot; is one too many.</source>
        <translation>Es kann nur eine Datei geöffnet werden; „%1“ ist eine zu viel.</translation>
    </message>
    <message>
        <source>Exit status:
  0  success
  1  a usage error
  2  an input is refused (a cover, a photo, a table or a text)
  3  an output cannot be written
  4  some rows of --batch failed; the others were written
  130  interrupted; no file is left half-written
</source>
        <translation>Rückgabewert:
  0  Erfolg
  1  ein Fehler im Aufruf
  2  eine Eingabe wird abgelehnt (ein Cover, ein Foto, eine Tabelle oder ein Text)
  3  eine Ausgabe kann nicht geschrieben werden
  4  einige Zeilen von --batch sind fehlgeschlagen; die anderen wurden geschrieben
  130  unterbrochen; keine Datei bleibt halb geschrieben
</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot; for more information.</source>
        <translation>„%1 --help“ gibt weitere Auskunft.</translation>
    </message>
</context>
<context>
    <name>CoverExport</name>
    <message>
        <source>A folder of that name is in the way.</source>
        <translation>Ein Ordner dieses Namens ist im Weg.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Der Ordner existiert nicht.</translation>
    </message>
    <message>
        <source>The name has no suffix, such as .png or .jpg, that names an image format.</source>
        <translation>Der Name hat keine Endung wie .png oder .jpg, die ein Bildformat nennt.</translation>
    </message>
    <message>
        <source>Quillbay cannot write images of the type &quot;.%1&quot;; use .png or .jpg.</source>
        <translation>Quillbay kann keine Bilder vom Typ „.%1“ schreiben; verwenden Sie .png oder .jpg.</translation>
    </message>
</context>
<context>
    <name>CoverFiles</name>
    <message>
        <source>It is not a Quillbay cover file.</source>
        <translation>Es ist keine Cover-Datei von Quillbay.</translation>
    </message>
    <message>
        <source>It is a ZIP archive, but not a Quillbay cover: it does not start with the cover&apos;s file type.</source>
        <translation>Es ist ein ZIP-Archiv, aber kein Cover von Quillbay: Es beginnt nicht mit dem Dateityp des Covers.</translation>
    </message>
    <message>
        <source>It is a document of the type “%1”, not a Quillbay cover.</source>
        <translation>Es ist ein Dokument vom Typ „%1“, kein Cover von Quillbay.</translation>
    </message>
    <message>
        <source>compression method %1</source>
        <translation>Kompressionsverfahren %1</translation>
    </message>
    <message>
        <source>It is %1 MB, more than a cover file can be (at most %2 MB).</source>
        <translation>Die Datei ist %L1 MB groß, mehr als eine Cover-Datei sein kann (höchstens %L2 MB).</translation>
    </message>
    <message>
        <source>The file is damaged or incomplete (%1).</source>
        <translation>Die Datei ist beschädigt oder unvollständig (%1).</translation>
    </message>
    <message>
        <source>The file is incomplete: its table of contents is missing.</source>
        <translation>Die Datei ist unvollständig: Ihr Inhaltsverzeichnis fehlt.</translation>
    </message>
    <message>
        <source>Its entry “%1” declares %2 MB of packed data, more than the whole file of %3 MB: the file is damaged.</source>
        <translation>Der Eintrag „%1“ gibt %L2 MB gepackte Daten an, mehr als die ganze Datei mit %L3 MB: Die Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>its entries overlap its table of contents</source>
        <translation>die Einträge überlappen das Inhaltsverzeichnis</translation>
    </message>
    <message>
        <source>It holds two entries of the same name, which a cover never does.</source>
        <translation>Die Datei enthält zwei Einträge gleichen Namens, was ein Cover nie tut.</translation>
    </message>
    <message>
        <source>Its %1 is encrypted, which a cover never is.</source>
        <translation>In der Datei ist %1 verschlüsselt, was bei einem Cover nie vorkommt.</translation>
    </message>
    <message>
        <source>Its %1 would unpack to %2 MB, more than a cover holds (at most %3 MB); it was not unpacked.</source>
        <translation>Entpackt hätte %1 %L2 MB, mehr als ein Cover enthält (höchstens %L3 MB); der Eintrag wurde nicht entpackt.</translation>
    </message>
    <message>
        <source>Its %1 ends before its declared size: the file is incomplete.</source>
        <translation>In der Datei endet %1 vor der angegebenen Größe: Die Datei ist unvollständig.</translation>
    </message>
    <message>
        <source>Its %1 unpacks to more than its declared size; it was refused.</source>
        <translation>Entpackt ist %1 größer als angegeben; die Datei wurde abgelehnt.</translation>
    </message>
    <message>
        <source>The photo&apos;s file of %1 MB is larger than a cover can hold (at most %2 MB).</source>
        <translation>Die Datei des Fotos ist mit %L1 MB größer, als ein Cover fassen kann (höchstens %L2 MB).</translation>
    </message>
    <message>
        <source>It cannot be created: %1.</source>
        <translation>Die Datei kann nicht angelegt werden: %1.</translation>
    </message>
    <message>
        <source>It could not be written: %1.</source>
        <translation>Die Datei konnte nicht geschrieben werden: %1.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>It is the start of a Quillbay cover file, cut off after %1 bytes: the file is incomplete.</source>
        <translation>Es ist der Anfang einer Cover-Datei von Quillbay, abgeschnitten nach %L1 Bytes: Die Datei ist unvollständig.</translation>
    </message>
    <message>
        <source>It holds %1 entries; a cover holds at most %2.</source>
        <translation>Die Datei enthält %L1 Einträge; ein Cover enthält höchstens %L2.</translation>
    </message>
    <message>
        <source>It holds an entry named “%1”, a name that points outside its folder; a cover never has one.</source>
        <translation>Die Datei enthält einen Eintrag namens „%1“, ein Name, der aus ihrem Ordner hinausführt; ein Cover hat so etwas nie.</translation>
    </message>
    <message>
        <source>Its entry “%1” is packed with %2, which no cover is written with; it was not unpacked.</source>
        <translation>Der Eintrag „%1“ ist mit %2 gepackt, womit kein Cover geschrieben wird; er wurde nicht entpackt.</translation>
    </message>
    <message>
        <source>its table of contents does not start with the file type</source>
        <translation>das Inhaltsverzeichnis beginnt nicht mit dem Dateityp</translation>
    </message>
    <message>
        <source>It holds no description of a cover.</source>
        <translation>Die Datei enthält keine Beschreibung eines Covers.</translation>
    </message>
    <message>
        <source>description</source>
        <translation>die Beschreibung</translation>
    </message>
    <message>
        <source>Its description names the entry “%1” as its photo, which holds no photo in any cover.</source>
        <translation>Die Beschreibung nennt den Eintrag „%1“ als Foto, der in keinem Cover ein Foto enthält.</translation>
    </message>
    <message>
        <source>photo</source>
        <translation>das Foto</translation>
    </message>
    <message>
        <source>Its photo “%1” is missing from the file.</source>
        <translation>Das Foto „%1“ fehlt in der Datei.</translation>
    </message>
    <message>
        <source>Its photo “%1” is empty: the entry holds no bytes.</source>
        <translation>Das Foto „%1“ ist leer: Der Eintrag enthält keine Bytes.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>It is a folder, not a cover file.</source>
        <translation>Es ist ein Ordner, keine Cover-Datei.</translation>
    </message>
    <message>
        <source>It is not a regular file but a device, a pipe or a socket.</source>
        <translation>Es ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket.</translation>
    </message>
    <message>
        <source>It cannot be read.</source>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>the title</source>
        <translation>„Titel“</translation>
    </message>
    <message>
        <source>the subtitle</source>
        <translation>„Untertitel“</translation>
    </message>
    <message>
        <source>the header</source>
        <translation>„Überschrift“</translation>
    </message>
    <message>
        <source>the body text</source>
        <translation>„Text“</translation>
    </message>
    <message>
        <source>Its description is damaged: %1 is not %2.</source>
        <translation>Die Beschreibung ist beschädigt: Für %1 wird %2 erwartet.</translation>
    </message>
    <message>
        <source>a group of values</source>
        <translation>eine Gruppe von Werten</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>eine Zahl</translation>
    </message>
    <message>
        <source>Its description is damaged: %1 is %2, not a whole number from %3 to %4.</source>
        <translation>Die Beschreibung ist beschädigt: Für %1 steht %2, keine ganze Zahl von %L3 bis %L4.</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>wahr oder falsch</translation>
    </message>
    <message>
        <source>%1 (x)</source>
        <translation>%1 (x)</translation>
    </message>
    <message>
        <source>%1 (y)</source>
        <translation>%1 (y)</translation>
    </message>
    <message>
        <source>the colour of %1</source>
        <translation>die Farbe von %1</translation>
    </message>
    <message>
        <source>the font of %1</source>
        <translation>die Schrift von %1</translation>
    </message>
    <message>
        <source>Its description is damaged: the font size of %1 is %2 points.</source>
        <translation>Die Beschreibung ist beschädigt: Die Schriftgröße von %1 beträgt %L2 Punkt.</translation>
    </message>
    <message>
        <source>the font size of %1</source>
        <translation>die Schriftgröße von %1</translation>
    </message>
    <message>
        <source>the font weight of %1</source>
        <translation>die Schriftstärke von %1</translation>
    </message>
    <message>
        <source>the letter spacing of %1</source>
        <translation>die Laufweite (%1)</translation>
    </message>
    <message>
        <source>the word spacing of %1</source>
        <translation>den Wortabstand (%1)</translation>
    </message>
    <message>
        <source>The position of %1 (%2, %3) lies too far from the page; Quillbay takes positions of up to %4 units from it.</source>
        <translation>Für %1 liegt die Position (%L2; %L3) zu weit von der Seite entfernt; Quillbay nimmt Positionen bis %L4 Einheiten von ihr an.</translation>
    </message>
    <message>
        <source>The font name of %1 is longer than any font&apos;s.</source>
        <translation>Der Schriftname von %1 ist länger als der jeder Schrift.</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%L1 Punkt</translation>
    </message>
    <message>
        <source>%1 pixels</source>
        <translation>%L1 Pixel</translation>
    </message>
    <message>
        <source>The font of %1 is %2 large; Quillbay lays out fonts of up to %3.</source>
        <translation>Die Schrift von %1 ist %2 groß; Quillbay setzt Schriften bis %3.</translation>
    </message>
    <message>
        <source>The spacing of the font of %1 is larger than Quillbay lays out (at most %2).</source>
        <translation>Die Abstände der Schrift von %1 sind größer, als Quillbay setzt (höchstens %L2).</translation>
    </message>
    <message>
        <source>%1 has %2 characters; a cover text may have at most %3.</source>
        <translation>%1 hat %L2 Zeichen; ein Covertext darf höchstens %L3 haben.</translation>
    </message>
    <message>
        <source>the title block</source>
        <translation>den Titelblock</translation>
    </message>
    <message>
        <source>the header block</source>
        <translation>den Überschriftenblock</translation>
    </message>
    <message>
        <source>the photo</source>
        <translation>das Foto</translation>
    </message>
    <message>
        <source>The photo&apos;s scale of %1 is not one Quillbay can show (from %2 to %3).</source>
        <translation>Die Skalierung des Fotos von %L1 kann Quillbay nicht darstellen (von %L2 bis %L3).</translation>
    </message>
    <message>
        <source>The photo&apos;s rotation of %1 degrees is not one Quillbay can show.</source>
        <translation>Eine Drehung des Fotos um %L1 Grad kann Quillbay nicht darstellen.</translation>
    </message>
    <message>
        <source>Its description is damaged (%1).</source>
        <translation>Die Beschreibung ist beschädigt (%1).</translation>
    </message>
    <message>
        <source>Its description is damaged: it holds no cover.</source>
        <translation>Die Beschreibung ist beschädigt: Die Datei enthält kein Cover.</translation>
    </message>
    <message>
        <source>the format version</source>
        <translation>die Formatversion</translation>
    </message>
    <message>
        <source>Its format version “%1” is not one Quillbay knows.</source>
        <translation>Die Formatversion „%1“ kennt Quillbay nicht.</translation>
    </message>
    <message>
        <source>It was saved in cover format %1 by a newer Quillbay; this Quillbay reads format %2.x and older. Update Quillbay to open it.</source>
        <translation>Die Datei wurde von einem neueren Quillbay im Cover-Format %1 gespeichert; dieses Quillbay liest Format %2.x und ältere. Aktualisieren Sie Quillbay, um sie zu öffnen.</translation>
    </message>
    <message>
        <source>the list of texts</source>
        <translation>die Liste der Texte</translation>
    </message>
    <message>
        <source>the block positions</source>
        <translation>die Blockpositionen</translation>
    </message>
    <message>
        <source>the position of the title block</source>
        <translation>die Position des Titelblocks</translation>
    </message>
    <message>
        <source>the position of the header block</source>
        <translation>die Position des Überschriftenblocks</translation>
    </message>
    <message>
        <source>the position of the photo</source>
        <translation>die Position des Fotos</translation>
    </message>
    <message>
        <source>the photo&apos;s scale</source>
        <translation>die Skalierung des Fotos</translation>
    </message>
    <message>
        <source>the photo&apos;s rotation</source>
        <translation>die Drehung des Fotos</translation>
    </message>
    <message>
        <source>the name of the photo</source>
        <translation>den Namen des Fotos</translation>
    </message>
    <message>
        <source>its %1 is stored with two different sizes</source>
        <translation>%1 ist mit zwei verschiedenen Größen gespeichert</translation>
    </message>
    <message>
        <source>its %1 could not be found where the archive places it</source>
        <translation>%1 steht nicht an der Stelle, die das Archiv angibt</translation>
    </message>
    <message>
        <source>the CRC of its %1 does not match</source>
        <translation>die Prüfsumme (CRC) stimmt für %1 nicht</translation>
    </message>
    <message>
        <source>the photo&apos;s zoom</source>
        <translation>der Zoom des Fotos</translation>
    </message>
    <message>
        <source>the photo&apos;s turn</source>
        <translation>die Drehung des Fotos</translation>
    </message>
    <message>
        <source>The photo&apos;s turn of %1 degrees is not a quarter turn.</source>
        <translation>Die Drehung des Fotos um %1 Grad ist keine Vierteldrehung.</translation>
    </message>
    <message>
        <source>whether the photo is mirrored</source>
        <translation>ob das Foto gespiegelt ist</translation>
    </message>
    <message>
        <source>The photo&apos;s zoom of %1 is not one Quillbay can show (from 1 to %2 times the fit).</source>
        <translation>Der Zoom des Fotos von %1 ist keiner, den Quillbay zeigen kann (1- bis %2-fach der Einpassung).</translation>
    </message>
    <message>
        <source>The photo&apos;s turn of %1 quarters is not one Quillbay can show.</source>
        <translation>Die Drehung des Fotos um %1 Viertel ist keine, die Quillbay zeigen kann.</translation>
    </message>
</context>
<context>
    <name>CoverKeeper</name>
    <message>
        <source>Quillbay keeps the cover as you work, to offer it back after a crash. Editing goes on as usual; it tries again with each change. Save the cover to keep it safe.</source>
        <translation>Quillbay sichert das Cover während der Arbeit, um es nach einem Absturz wiederherstellen zu können. Sie können wie gewohnt weiterarbeiten; bei jeder Änderung wird es erneut versucht. Speichern Sie das Cover, damit es sicher ist.</translation>
    </message>
    <message>
        <source>This cover is not being kept for recovery</source>
        <translation>Dieses Cover wird nicht für die Wiederherstellung gesichert</translation>
    </message>
</context>
<context>
    <name>CoverMaking</name>
    <message>
        <source>title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>subtitle</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>header</source>
        <translation>Überschrift</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>The %1 has %L2 characters; a cover holds at most %L3.</source>
        <translation>Das Feld „%1“ hat %L2 Zeichen; ein Cover fasst höchstens %L3.</translation>
    </message>
    <message>
        <source>No type of output was chosen.</source>
        <translation>Es wurde keine Art der Ausgabe gewählt.</translation>
    </message>
</context>
<context>
    <name>CoverPdfOutput</name>
    <message>
        <source>The page was not drawn.</source>
        <translation>Die Seite wurde nicht gezeichnet.</translation>
    </message>
    <message>
        <source>The photo was not drawn.</source>
        <translation>Das Foto wurde nicht gezeichnet.</translation>
    </message>
    <message>
        <source>The PDF could not be put together: %1</source>
        <translation>Das PDF konnte nicht zusammengestellt werden: %1</translation>
    </message>
    <message>
        <source>The PDF could not be put together.</source>
        <translation>Das PDF konnte nicht zusammengestellt werden.</translation>
    </message>
</context>
<context>
    <name>CoverReading</name>
    <message>
        <source>Opening the cover</source>
        <translation>Das Cover wird geöffnet</translation>
    </message>
    <message>
        <source>Opening the cover &quot;%1&quot;...</source>
        <translation>Das Cover „%1“ wird geöffnet…</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Note: %1 was changed after Quillbay wrote it; the cover inside is used as Quillbay saved it.</source>
        <translation>Hinweis: %1 wurde geändert, nachdem Quillbay es geschrieben hat; das enthaltene Cover wird so verwendet, wie Quillbay es gespeichert hat.</translation>
    </message>
    <message>
        <source>Note: Quillbay did not write %1; the Quillbay cover it holds is used.</source>
        <translation>Hinweis: %1 wurde nicht von Quillbay geschrieben; das darin enthaltene Quillbay-Cover wird verwendet.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 exists already; --overwrite replaces it.</source>
        <translation>%1 gibt es bereits; --overwrite ersetzt es.</translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>%1 wurde nicht geschrieben: %2</translation>
    </message>
</context>
<context>
    <name>FilesModule</name>
    <message>
        <source>It belongs to another version of Quillbay.</source>
        <translation>Sie gehört zu einer anderen Version von Quillbay.</translation>
    </message>
    <message>
        <source>Quillbay&apos;s file library &quot;%1&quot; could not be loaded. %2</source>
        <translation>Die Dateibibliothek „%1“ von Quillbay konnte nicht geladen werden. %2</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>MainWindow</translation>
    </message>
    <message>
        <source>Header:</source>
        <translation>Überschrift:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Subtitle:</source>
        <translation>Untertitel:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Add image...</source>
        <translation>Bild hinzufügen…</translation>
    </message>
    <message>
        <source>Save PDF...</source>
        <translation>PDF speichern…</translation>
    </message>
    <message>
        <source>Save image...</source>
        <translation>Bild speichern…</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Copyright © &lt;a href=&quot;https://tessaron.example&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;tessaron.example&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Copyright © &lt;a href=&quot;https://tessaron.example&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;tessaron.example&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Simple tool for building magazine covers.&lt;br&gt;
Just drag photo, write few words&lt;br&gt; and cover is ready!</source>
        <translation>Das einfache Werkzeug für Zeitschriften-Cover.&lt;br&gt;
Foto hineinziehen, ein paar Worte schreiben&lt;br&gt; und fertig ist das Cover!</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Calibri&apos;; font-size:24pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Quill&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; margin-top:-5px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;bay&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Calibri&apos;; font-size:24pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Quill&lt;/p&gt;
&lt;p align=&quot;right&quot; style=&quot; margin-top:-5px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;bay&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cover preview</source>
        <translation>Vorschau des Covers</translation>
    </message>
    <message>
        <source>The cover as it prints. Drag the photo or a text block with the mouse; the arrow keys nudge the photo and Delete removes it.</source>
        <translation>Das Cover, wie es gedruckt wird. Ziehen Sie das Foto oder einen Textblock mit der Maus; die Pfeiltasten verschieben das Foto ein Stück, Entf entfernt es.</translation>
    </message>
    <message>
        <source>%1 Print...</source>
        <translation>%1 Drucken…</translation>
    </message>
    <message>
        <source>%1 Add Picture...</source>
        <translation>%1 Bild hinzufügen…</translation>
    </message>
    <message>
        <source>%1 Save PDF...</source>
        <translation>%1 PDF speichern…</translation>
    </message>
    <message>
        <source>%1 Save image...</source>
        <translation>%1 Bild speichern…</translation>
    </message>
    <message>
        <source>%1 Undo</source>
        <translation>%1 Rückgängig</translation>
    </message>
    <message>
        <source>%1 Redo</source>
        <translation>%1 Wiederholen</translation>
    </message>
    <message>
        <source>%1 Open Cover...</source>
        <translation>%1 Cover öffnen…</translation>
    </message>
    <message>
        <source>%1 Save Cover</source>
        <translation>%1 Cover speichern</translation>
    </message>
    <message>
        <source>%1 Save Cover As...</source>
        <translation>%1 Cover speichern unter…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>%1 Paste Photo</source>
        <translation>%1 Foto einfügen</translation>
    </message>
    <message>
        <source>%1 Remove Photo</source>
        <translation>%1 Foto entfernen</translation>
    </message>
    <message>
        <source>Nudge Photo</source>
        <translation>Foto verschieben</translation>
    </message>
    <message>
        <source>Pasted image</source>
        <translation>Eingefügtes Bild</translation>
    </message>
    <message>
        <source>Quillbay covers (*.%1);;All Files (*.*)</source>
        <translation>Quillbay-Cover (*.%1);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Quillbay covers (*.%1 *.pdf);;All Files (*.*)</source>
        <translation>Quillbay-Cover (*.%1 *.pdf);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Cover</translation>
    </message>
    <message>
        <source>Open Cover</source>
        <translation>Cover öffnen</translation>
    </message>
    <message>
        <source>Cover opened from a changed PDF</source>
        <translation>Cover aus einem geänderten PDF geöffnet</translation>
    </message>
    <message>
        <source>Cover not opened</source>
        <translation>Cover nicht geöffnet</translation>
    </message>
    <message>
        <source>The cover &quot;%1&quot; could not be opened.

%2</source>
        <translation>Das Cover „%1“ konnte nicht geöffnet werden.

%2</translation>
    </message>
    <message>
        <source>Save Cover</source>
        <translation>Cover speichern</translation>
    </message>
    <message>
        <source>Cover not saved</source>
        <translation>Cover nicht gespeichert</translation>
    </message>
    <message>
        <source>The cover could not be saved as &quot;%1&quot;.

%2</source>
        <translation>Das Cover konnte nicht als „%1“ gespeichert werden.

%2</translation>
    </message>
    <message>
        <source>Do you want to save the changes to this cover?</source>
        <translation>Möchten Sie die Änderungen an diesem Cover speichern?</translation>
    </message>
    <message>
        <source>Do you want to save the changes to &quot;%1&quot;?</source>
        <translation>Möchten Sie die Änderungen an „%1“ speichern?</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>Your changes are lost if you don&apos;t save them.</source>
        <translation>Ihre Änderungen gehen verloren, wenn Sie sie nicht speichern.</translation>
    </message>
    <message>
        <source>Saving the cover</source>
        <translation>Das Cover wird gespeichert</translation>
    </message>
    <message>
        <source>Saving &quot;%1&quot;...</source>
        <translation>„%1“ wird gespeichert…</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>Save to image</source>
        <translation>Als Bild speichern</translation>
    </message>
    <message>
        <source>PNG (*.png);;JPEG (*.jpeg *.jpg);;All files (*.*)</source>
        <translation>PNG (*.png);;JPEG (*.jpeg *.jpg);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Title Color</source>
        <translation>Farbe des Titels</translation>
    </message>
    <message>
        <source>Title Colour</source>
        <translation>Farbe des Titels</translation>
    </message>
    <message>
        <source>Subtitle Color</source>
        <translation>Farbe des Untertitels</translation>
    </message>
    <message>
        <source>Subtitle Colour</source>
        <translation>Farbe des Untertitels</translation>
    </message>
    <message>
        <source>Header Color</source>
        <translation>Farbe der Überschrift</translation>
    </message>
    <message>
        <source>Header Colour</source>
        <translation>Farbe der Überschrift</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Farbe des Textes</translation>
    </message>
    <message>
        <source>Text Colour</source>
        <translation>Farbe des Textes</translation>
    </message>
    <message>
        <source>Title Font</source>
        <translation>Schrift des Titels</translation>
    </message>
    <message>
        <source>Subtitle Font</source>
        <translation>Schrift des Untertitels</translation>
    </message>
    <message>
        <source>Header Font</source>
        <translation>Schrift der Überschrift</translation>
    </message>
    <message>
        <source>Text Font</source>
        <translation>Schrift des Textes</translation>
    </message>
    <message>
        <source>Open Photo</source>
        <translation>Foto öffnen</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.png *.tif *.tiff *.bmp);;All Files (*.*)</source>
        <translation>Bilder (*.jpg *.jpeg *.png *.tif *.tiff *.bmp);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Photo not opened</source>
        <translation>Foto nicht geöffnet</translation>
    </message>
    <message>
        <source>The photo &quot;%1&quot; could not be opened.

%2

The cover keeps its current photo.</source>
        <translation>Das Foto „%1“ konnte nicht geöffnet werden.

%2

Das Cover behält sein bisheriges Foto.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed after Quillbay wrote it. The cover inside has been opened as Quillbay saved it, without those changes.</source>
        <translation>„%1“ wurde geändert, nachdem Quillbay es geschrieben hat. Das enthaltene Cover wurde so geöffnet, wie Quillbay es gespeichert hat, ohne diese Änderungen.</translation>
    </message>
    <message>
        <source>Cover opened from another program&apos;s PDF</source>
        <translation>Cover aus dem PDF eines anderen Programms geöffnet</translation>
    </message>
    <message>
        <source>Quillbay did not write &quot;%1&quot;, but the PDF holds a Quillbay cover. That cover has been opened; whatever else the PDF shows is not part of it.</source>
        <translation>Quillbay hat „%1“ nicht geschrieben, aber das PDF enthält ein Quillbay-Cover. Dieses Cover wurde geöffnet; alles andere, was das PDF zeigt, gehört nicht dazu.</translation>
    </message>
    <message>
        <source>PDF for print, 3 mm bleed; prints, does not open again as a cover (*.pdf)</source>
        <translation>PDF für den Druck, 3 mm Beschnitt; druckbar, öffnet sich nicht wieder als Cover (*.pdf)</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>top</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>%1 Zoom In</source>
        <translation>%1 Vergrößern</translation>
    </message>
    <message>
        <source>%1 Zoom Out</source>
        <translation>%1 Verkleinern</translation>
    </message>
    <message>
        <source>%1 Fit to Page</source>
        <translation>%1 An Seite anpassen</translation>
    </message>
    <message>
        <source>%1 Rotate Left</source>
        <translation>%1 Nach links drehen</translation>
    </message>
    <message>
        <source>%1 Rotate Right</source>
        <translation>%1 Nach rechts drehen</translation>
    </message>
    <message>
        <source>%1 Flip Horizontal</source>
        <translation>%1 Horizontal spiegeln</translation>
    </message>
    <message>
        <source>%1 Fill Bleed</source>
        <translation>%1 Beschnitt füllen</translation>
    </message>
    <message>
        <source>Photo short of the bleed</source>
        <translation>Foto reicht nicht in den Beschnitt</translation>
    </message>
    <message>
        <source>The photo reaches the %1 edge of the page but not the 3 mm of bleed beyond it, so a strip of white may show there once the print is cut.</source>
        <translation>Das Foto reicht bis an den Rand der Seite (%1), aber nicht in die 3 mm Beschnitt dahinter; nach dem Schneiden kann dort ein weißer Streifen zu sehen sein.</translation>
    </message>
    <message>
        <source>Fill Bleed</source>
        <translation>Beschnitt füllen</translation>
    </message>
    <message>
        <source>Save Anyway</source>
        <translation>Trotzdem speichern</translation>
    </message>
</context>
<context>
    <name>PdfCover</name>
    <message>
        <source>Its cover is named, but no file is attached under that name.</source>
        <translation>Sein Cover ist genannt, aber unter diesem Namen ist keine Datei angehängt.</translation>
    </message>
    <message>
        <source>Its list of attached files is nested more than %1 levels deep.</source>
        <translation>Seine Liste angehängter Dateien ist mehr als %L1 Ebenen tief verschachtelt.</translation>
    </message>
    <message>
        <source>It has more than %1 attached files; a PDF that Quillbay wrote has one.</source>
        <translation>Es hat mehr als %L1 angehängte Dateien; ein PDF von Quillbay hat eine.</translation>
    </message>
    <message>
        <source>It has more than %1 associated files; a PDF that Quillbay wrote has one.</source>
        <translation>Es hat mehr als %L1 zugeordnete Dateien; ein PDF von Quillbay hat eine.</translation>
    </message>
    <message>
        <source>It holds no Quillbay cover: it is a PDF that Quillbay did not write, or one that lost its attached cover.</source>
        <translation>Es enthält kein Cover von Quillbay: Es ist ein PDF, das Quillbay nicht geschrieben hat, oder eines, das sein angehängtes Cover verloren hat.</translation>
    </message>
    <message>
        <source>It holds two different covers named “%1”; Quillbay cannot tell which one is the cover of this page.</source>
        <translation>Es enthält zwei verschiedene Cover namens „%1“; Quillbay kann nicht erkennen, welches das Cover dieser Seite ist.</translation>
    </message>
    <message>
        <source>Its list of attached files and its list of associated files name different covers; Quillbay cannot tell which one is the cover of this page.</source>
        <translation>Seine Liste angehängter und seine Liste zugeordneter Dateien nennen verschiedene Cover; Quillbay kann nicht erkennen, welches das Cover dieser Seite ist.</translation>
    </message>
    <message>
        <source>Its cover is stored in a way that a PDF from Quillbay never uses; it was not unpacked.</source>
        <translation>Sein Cover ist auf eine Weise gespeichert, die ein PDF von Quillbay nie verwendet; es wurde nicht entpackt.</translation>
    </message>
    <message>
        <source>Its cover would unpack to more than a cover file can be (at most %1 MB); it was not unpacked.</source>
        <translation>Entpackt wäre sein Cover größer, als eine Cover-Datei sein kann (höchstens %L1 MB); es wurde nicht entpackt.</translation>
    </message>
    <message>
        <source>Its cover is damaged and cannot be unpacked.</source>
        <translation>Sein Cover ist beschädigt und kann nicht entpackt werden.</translation>
    </message>
    <message>
        <source>Its cover&apos;s photo is on its page, but the cover names the page&apos;s image in a way that a PDF from Quillbay never does.</source>
        <translation>Das Foto seines Covers liegt auf seiner Seite, aber das Cover nennt das Bild der Seite auf eine Weise, wie es ein PDF von Quillbay nie tut.</translation>
    </message>
    <message>
        <source>The photo on its page is no longer the photo that its cover was saved with: the PDF was changed after Quillbay wrote it, and the cover cannot be opened with its photo.</source>
        <translation>Das Foto auf seiner Seite ist nicht mehr das Foto, mit dem sein Cover gespeichert wurde: Das PDF wurde geändert, nachdem Quillbay es geschrieben hat, und das Cover kann nicht mit seinem Foto geöffnet werden.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>It is %1 MB, more than a PDF of a cover can be (at most %2 MB).</source>
        <translation>Es ist %L1 MB groß, mehr als ein PDF eines Covers sein kann (höchstens %L2 MB).</translation>
    </message>
    <message>
        <source>It is not a PDF file.</source>
        <translation>Es ist keine PDF-Datei.</translation>
    </message>
    <message>
        <source>It has more than %1 objects; a PDF that Quillbay wrote has a few dozen.</source>
        <translation>Es hat mehr als %L1 Objekte; ein PDF von Quillbay hat ein paar Dutzend.</translation>
    </message>
    <message>
        <source>Its cover inside is not a cover Quillbay can open. %1</source>
        <translation>Das Cover darin kann Quillbay nicht öffnen. %1</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>It is a folder, not a PDF file.</source>
        <translation>Es ist ein Ordner, keine PDF-Datei.</translation>
    </message>
    <message>
        <source>It is not a regular file but a device, a pipe or a socket.</source>
        <translation>Es ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket.</translation>
    </message>
    <message>
        <source>It cannot be read.</source>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Its cover is attached, but the attachment is damaged: the PDF does not hold it where it says it does, so it cannot be read.</source>
        <translation>Sein Cover ist angehängt, aber der Anhang ist beschädigt: Das PDF enthält ihn nicht dort, wo es angibt, daher kann er nicht gelesen werden.</translation>
    </message>
    <message>
        <source>It is encrypted: it is locked with a password, and Quillbay cannot open an encrypted PDF.</source>
        <translation>Es ist verschlüsselt: Es ist mit einem Passwort gesperrt, und Quillbay kann kein verschlüsseltes PDF öffnen.</translation>
    </message>
    <message>
        <source>It is cut short: the end of the PDF is missing, as when a download or a copy stops early. Quillbay cannot find the cover in it.</source>
        <translation>Es ist abgeschnitten: Das Ende des PDFs fehlt, wie wenn ein Download oder eine Kopie vorzeitig abbricht. Quillbay kann das Cover darin nicht finden.</translation>
    </message>
    <message>
        <source>It is damaged: the PDF&apos;s inner structure is broken, so Quillbay cannot find its way to the cover in it.</source>
        <translation>Es ist beschädigt: Die innere Struktur des PDFs ist defekt, daher findet Quillbay den Weg zum Cover darin nicht.</translation>
    </message>
    <message>
        <source>It is encrypted, and Quillbay cannot open an encrypted PDF; a PDF that Quillbay wrote never is.</source>
        <translation>Es ist verschlüsselt, und Quillbay kann kein verschlüsseltes PDF öffnen; ein PDF, das Quillbay geschrieben hat, ist das nie.</translation>
    </message>
    <message>
        <source>It is a PDF for print, which Quillbay writes without its cover: it prints, but does not open as a cover. Open the cover file or the PDF saved as &quot;PDF&quot; instead.</source>
        <translation>Es ist ein PDF für den Druck, das Quillbay ohne sein Cover schreibt: Es lässt sich drucken, aber nicht als Cover öffnen. Öffnen Sie stattdessen die Cover-Datei oder das als „PDF“ gespeicherte PDF.</translation>
    </message>
</context>
<context>
    <name>PdfDescriptionText</name>
    <message>
        <source>Untitled cover</source>
        <translation>Unbenanntes Cover</translation>
    </message>
</context>
<context>
    <name>PhotoLoader</name>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>It is a folder, not an image file.</source>
        <translation>Es ist ein Ordner, keine Bilddatei.</translation>
    </message>
    <message>
        <source>It is not a regular file but a device, a pipe or a socket.</source>
        <translation>Es ist keine gewöhnliche Datei, sondern ein Gerät, eine Pipe oder ein Socket.</translation>
    </message>
    <message>
        <source>The file is larger than %1 GB, more than any photo Quillbay opens.</source>
        <translation>Die Datei ist größer als %L1 GB, mehr als jedes Foto, das Quillbay öffnet.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>It is not an image in a format that Quillbay can read.</source>
        <translation>Es ist kein Bild in einem Format, das Quillbay lesen kann.</translation>
    </message>
    <message>
        <source>Its %1 × %2 pixels are more than Quillbay can hold in memory (at most %3 megapixels).</source>
        <translation>Seine %L1 × %L2 Pixel sind mehr, als Quillbay im Speicher halten kann (höchstens %L3 Megapixel).</translation>
    </message>
    <message>
        <source>Its %1 × %2 pixels would take %3 MB of memory, from a file of %4 KB; a camera photo of that size comes in a much larger file. It was not decoded.</source>
        <translation>Seine %L1 × %L2 Pixel würden %L3 MB Speicher belegen, aus einer Datei von %L4 KB; ein Kamerafoto dieser Größe steckt in einer viel größeren Datei. Es wurde nicht dekodiert.</translation>
    </message>
    <message>
        <source>The image data is incomplete: the file ends too early.</source>
        <translation>Die Bilddaten sind unvollständig: Die Datei endet zu früh.</translation>
    </message>
    <message>
        <source>The image data is damaged or incomplete (%1).</source>
        <translation>Die Bilddaten sind beschädigt oder unvollständig (%1).</translation>
    </message>
    <message>
        <source>It is an icon file, not a photo; Quillbay does not open icons.</source>
        <translation>Es ist eine Icon-Datei, kein Foto; Quillbay öffnet keine Icons.</translation>
    </message>
</context>
<context>
    <name>PhotoLoading</name>
    <message>
        <source>Opening the photo</source>
        <translation>Das Foto wird geöffnet</translation>
    </message>
    <message>
        <source>Opening the photo &quot;%1&quot;...</source>
        <translation>Das Foto „%1“ wird geöffnet…</translation>
    </message>
</context>
<context>
    <name>PreflightChecks</name>
    <message>
        <source>Photo prints at %1 ppi and may look soft</source>
        <translation>Foto wird mit %L1 ppi gedruckt und kann unscharf wirken</translation>
    </message>
    <message>
        <source>The cover is printed at 300 pixels per inch. At its size on the page this photo has %1, and below %2 a photo looks soft or blocky on paper. A photo with more pixels prints sharper.</source>
        <translation>Das Cover wird mit 300 Pixeln pro Zoll gedruckt. In seiner Größe auf der Seite hat dieses Foto %L1 Pixel pro Zoll; unter %L2 wirkt ein Foto auf Papier unscharf oder pixelig. Ein Foto mit mehr Pixeln wird schärfer gedruckt.</translation>
    </message>
    <message>
        <source>The title runs past the page edge</source>
        <translation>Der Titel ragt über den Seitenrand hinaus</translation>
    </message>
    <message>
        <source>The subtitle runs past the page edge</source>
        <translation>Der Untertitel ragt über den Seitenrand hinaus</translation>
    </message>
    <message>
        <source>The header runs past the page edge</source>
        <translation>Die Überschrift ragt über den Seitenrand hinaus</translation>
    </message>
    <message>
        <source>The body text runs past the page edge</source>
        <translation>Der Text ragt über den Seitenrand hinaus</translation>
    </message>
    <message>
        <source>The preview shows what lies beyond the page in the grey margin, but every print and export cuts the cover at the page edge. Drag the text&apos;s block back onto the page, or shorten the text or choose a smaller font.</source>
        <translation>Die Vorschau zeigt im grauen Rand, was über die Seite hinausgeht, aber jeder Druck und jeder Export schneidet das Cover am Seitenrand ab. Ziehen Sie den Block des Textes zurück auf die Seite, kürzen Sie den Text oder wählen Sie eine kleinere Schrift.</translation>
    </message>
</context>
<context>
    <name>PreflightNotes</name>
    <message>
        <source>Preflight notes</source>
        <translation>Hinweise zur Druckvorstufe</translation>
    </message>
</context>
<context>
    <name>QPosterScene</name>
    <message>
        <source>Open Photo</source>
        <translation>Foto öffnen</translation>
    </message>
    <message>
        <source>Paste Photo</source>
        <translation>Foto einfügen</translation>
    </message>
    <message>
        <source>Remove Photo</source>
        <translation>Foto entfernen</translation>
    </message>
    <message>
        <source>Move Photo</source>
        <translation>Foto verschieben</translation>
    </message>
    <message>
        <source>Move Title</source>
        <translation>Titel verschieben</translation>
    </message>
    <message>
        <source>Move Header</source>
        <translation>Überschrift verschieben</translation>
    </message>
    <message>
        <source>Nudge Photo</source>
        <translation>Foto verschieben</translation>
    </message>
    <message>
        <source>Zoom Photo</source>
        <translation>Foto zoomen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Fit to Page</source>
        <translation>An Seite anpassen</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Fill Bleed</source>
        <translation>Beschnitt füllen</translation>
    </message>
</context>
<context>
    <name>QPosterView</name>
    <message>
        <source>%L1% zoom, %L2 ppi</source>
        <translation>Zoom %L1 %, %L2 ppi</translation>
    </message>
</context>
<context>
    <name>RecoveryOffer</name>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>the cover “%1”</source>
        <translation>das Cover „%1“</translation>
    </message>
    <message>
        <source>a cover</source>
        <translation>ein Cover</translation>
    </message>
    <message>
        <source>, last kept on %1</source>
        <translation> (zuletzt gesichert am %1)</translation>
    </message>
    <message>
        <source>Recover Cover</source>
        <translation>Cover wiederherstellen</translation>
    </message>
    <message>
        <source>Quillbay ended without saving %1%2.

Recover it to go on where you left off, or discard it.</source>
        <translation>Quillbay wurde beendet, ohne %1%2 zu speichern.

Stellen Sie es wieder her, um dort weiterzumachen, wo Sie aufgehört haben, oder verwerfen Sie es.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Quillbay ended without saving %1%2, but what was kept cannot be recovered.

%3

Discard it, or keep it for later?</source>
        <translation>Quillbay wurde beendet, ohne %1%2 zu speichern, aber das Gesicherte kann nicht wiederhergestellt werden.

%3

Verwerfen oder für später aufheben?</translation>
    </message>
    <message>
        <source>Keep for Later</source>
        <translation>Für später aufheben</translation>
    </message>
    <message>
        <source>Covers not recovered</source>
        <translation>Cover nicht wiederhergestellt</translation>
    </message>
    <message>
        <source>Covers kept from an earlier session cannot be offered back.

%1</source>
        <translation>Aus einer früheren Sitzung gesicherte Cover können nicht angeboten werden.

%1</translation>
    </message>
</context>
<context>
    <name>RecoveryRecord</name>
    <message>
        <source>Another Quillbay holds the record.</source>
        <translation>Ein anderes Quillbay hält die Sicherung.</translation>
    </message>
    <message>
        <source>The record&apos;s lock file &quot;%1&quot; cannot be made.</source>
        <translation>Die Sperrdatei „%1“ der Sicherung kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The record&apos;s note cannot be written: %1.</source>
        <translation>Die Notiz der Sicherung kann nicht geschrieben werden: %1.</translation>
    </message>
    <message>
        <source>Its note of what it holds cannot be read.</source>
        <translation>Ihre Notiz über den Inhalt kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Its note of what it holds is damaged.</source>
        <translation>Ihre Notiz über den Inhalt ist beschädigt.</translation>
    </message>
    <message>
        <source>The cover kept in it was refused: %1</source>
        <translation>Das darin gesicherte Cover wurde abgelehnt: %1</translation>
    </message>
    <message>
        <source>The photo kept in it was refused: %1</source>
        <translation>Das darin gesicherte Foto wurde abgelehnt: %1</translation>
    </message>
    <message>
        <source>The photo kept in it is missing.</source>
        <translation>Das darin gesicherte Foto fehlt.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made.</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>TextFieldHistory</name>
    <message>
        <source>Typing in Title</source>
        <translation>Eingabe im Titel</translation>
    </message>
    <message>
        <source>Typing in Subtitle</source>
        <translation>Eingabe im Untertitel</translation>
    </message>
    <message>
        <source>Typing in Header</source>
        <translation>Eingabe in der Überschrift</translation>
    </message>
    <message>
        <source>Typing in Text</source>
        <translation>Eingabe im Text</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Composes a magazine cover.</source>
        <translation>Gestaltet das Cover einer Zeitschrift.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>A cover to open, or an image for its photo.</source>
        <translation>Ein Cover zum Öffnen oder ein Bild für sein Foto.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[Datei]</translation>
    </message>
</context>
</TS>
