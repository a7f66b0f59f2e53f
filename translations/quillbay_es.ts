<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>Interrumpido: %L1 de %L2 portadas escritas en %3.</translation>
    </message>
    <message>
        <source>%L1 of %L2 covers written to %3; %L4 rows failed.</source>
        <translation>%L1 de %L2 portadas escritas en %3; %L4 filas han fallado.</translation>
    </message>
    <message>
        <source>%L1 covers written to %2.</source>
        <translation>%L1 portadas escritas en %2.</translation>
    </message>
</context>
<context>
    <name>BatchCsv</name>
    <message>
        <source>Out of memory.</source>
        <translation>Memoria insuficiente.</translation>
    </message>
    <message>
        <source>A quote is out of place: a field in quotes must be quoted whole, its own quotes doubled, and closed.</source>
        <translation>Unas comillas están fuera de lugar: un campo entre comillas debe ir entero entre ellas, con sus propias comillas duplicadas, y cerrarse.</translation>
    </message>
    <message>
        <source>The table is too large to read.</source>
        <translation>La tabla es demasiado grande para leerla.</translation>
    </message>
    <message>
        <source>The table is not UTF-8 text.</source>
        <translation>La tabla no es texto UTF-8.</translation>
    </message>
    <message>
        <source>The table is empty: its first line must name the columns.</source>
        <translation>La tabla está vacía: su primera línea debe nombrar las columnas.</translation>
    </message>
</context>
<context>
    <name>BatchPlanning</name>
    <message>
        <source>There is no such file.</source>
        <translation>No existe ese archivo.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>Es una carpeta.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>It is larger than a table of covers can be (%L1 MB).</source>
        <translation>Es más grande de lo que puede ser una tabla de portadas (%L1 MB).</translation>
    </message>
    <message>
        <source>It cannot be read.</source>
        <translation>No se puede leer.</translation>
    </message>
    <message>
        <source>Unknown column &quot;%1&quot;; the columns are %2.</source>
        <translation>Columna desconocida «%1»; las columnas son %2.</translation>
    </message>
    <message>
        <source>The column &quot;%1&quot; is named twice.</source>
        <translation>La columna «%1» aparece dos veces.</translation>
    </message>
    <message>
        <source>There is no column &quot;output&quot; to name each cover&apos;s file.</source>
        <translation>No hay una columna «output» que nombre el archivo de cada portada.</translation>
    </message>
    <message>
        <source>The row names no output file.</source>
        <translation>La fila no nombra ningún archivo de salida.</translation>
    </message>
    <message>
        <source>The output &quot;%1&quot; is not inside the output folder.</source>
        <translation>La salida «%1» no está dentro de la carpeta de salida.</translation>
    </message>
    <message>
        <source>The output &quot;%1&quot; is a link.</source>
        <translation>La salida «%1» es un enlace.</translation>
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
        <translation>No se puede crear la carpeta de salida %1.</translation>
    </message>
    <message>
        <source>The row has %L1 fields; the header names %L2.</source>
        <translation>La fila tiene %L1 campos; la cabecera nombra %L2.</translation>
    </message>
    <message>
        <source>Line %L1 writes &quot;%2&quot; already.</source>
        <translation>La línea %L1 ya escribe «%2».</translation>
    </message>
    <message>
        <source>The output &quot;%1&quot; does not end in .png, .jpg or .pdf, and no --type was given.</source>
        <translation>La salida «%1» no termina en .png, .jpg o .pdf, y no se dio --type.</translation>
    </message>
</context>
<context>
    <name>BatchProgressLine</name>
    <message>
        <source>%L1 of %L2 covers</source>
        <translation>%L1 de %L2 portadas</translation>
    </message>
    <message>
        <source>, %L1 a second, %2 left</source>
        <translation>, %L1 por segundo, quedan %2</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <source>The photo %1 cannot be used: %2</source>
        <translation>No se puede usar la foto %1: %2</translation>
    </message>
    <message>
        <source>%1 exists already; --overwrite replaces it.</source>
        <translation>%1 ya existe; --overwrite lo reemplaza.</translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>%1 no se ha escrito: %2</translation>
    </message>
    <message>
        <source>The worker making this row stopped (status %1).</source>
        <translation>El proceso que hacía esta fila se detuvo (estado %1).</translation>
    </message>
    <message>
        <source>No worker could be started for this row: %1</source>
        <translation>No se pudo iniciar ningún proceso para esta fila: %1</translation>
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
        <translation>Color del título</translation>
    </message>
    <message>
        <source>Title font</source>
        <translation>Fuente del título</translation>
    </message>
    <message>
        <source>Subtitle colour</source>
        <translation>Color del subtítulo</translation>
    </message>
    <message>
        <source>Subtitle font</source>
        <translation>Fuente del subtítulo</translation>
    </message>
    <message>
        <source>Header colour</source>
        <translation>Color del encabezado</translation>
    </message>
    <message>
        <source>Header font</source>
        <translation>Fuente del encabezado</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Text font</source>
        <translation>Fuente del texto</translation>
    </message>
    <message>
        <source>Open a photo for the cover</source>
        <translation>Abrir una foto para la portada</translation>
    </message>
    <message>
        <source>Save the cover as a one-page PDF file</source>
        <translation>Guardar la portada como archivo PDF de una página</translation>
    </message>
    <message>
        <source>Save the cover as a PNG or JPEG image at 300 ppi</source>
        <translation>Guardar la portada como imagen PNG o JPEG a 300 ppp</translation>
    </message>
    <message>
        <source>Print the cover on a printer of your choice</source>
        <translation>Imprimir la portada en la impresora que elija</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Write the cover given as the file (a cover file or a PDF that Quillbay wrote) to OUT, without a window, and exit.</source>
        <translation>Escribir la portada dada como archivo (un archivo de portada o un PDF que escribió Quillbay) en OUT, sin ventana, y salir.</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>OUT</translation>
    </message>
    <message>
        <source>The type of output: png, jpeg, pdf, or pdf-print (a PDF with 3 mm of bleed). Without it the output&apos;s name tells: .png, .jpg, .jpeg or .pdf.</source>
        <translation>El tipo de salida: png, jpeg, pdf o pdf-print (un PDF con 3 mm de sangrado). Sin él, lo decide el nombre de la salida: .png, .jpg, .jpeg o .pdf.</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TYPE</translation>
    </message>
    <message>
        <source>Replace a text of the cover: ROLE is title, subtitle, header or text. May be given for each.</source>
        <translation>Reemplazar un texto de la portada: ROLE es title, subtitle, header o text. Puede darse para cada uno.</translation>
    </message>
    <message>
        <source>ROLE=TEXT</source>
        <translation>ROLE=TEXT</translation>
    </message>
    <message>
        <source>Replace the photo, fitted to the page as the window fits an opened photo.</source>
        <translation>Reemplazar la foto, ajustada a la página como la ventana ajusta una foto abierta.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Replace output files that exist already.</source>
        <translation>Reemplazar los archivos de salida que ya existen.</translation>
    </message>
    <message>
        <source>Make one cover for each row of the table ROWS (CSV, UTF-8, a header row naming the columns output, title, subtitle, header, text and photo; photos are found relative to the table).</source>
        <translation>Crear una portada por cada fila de la tabla ROWS (CSV, UTF-8, una fila de cabecera que nombra las columnas output, title, subtitle, header, text y photo; las fotos se buscan respecto a la tabla).</translation>
    </message>
    <message>
        <source>ROWS</source>
        <translation>ROWS</translation>
    </message>
    <message>
        <source>The cover that every row of --batch starts from.</source>
        <translation>La portada de la que parte cada fila de --batch.</translation>
    </message>
    <message>
        <source>COVER</source>
        <translation>COVER</translation>
    </message>
    <message>
        <source>The folder that --batch writes into; no row writes outside it.</source>
        <translation>La carpeta en la que escribe --batch; ninguna fila escribe fuera de ella.</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>DIR</translation>
    </message>
    <message>
        <source>The number of processes that share the rows of --batch (default: one a core).</source>
        <translation>El número de procesos que se reparten las filas de --batch (por omisión: uno por núcleo).</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>--export and --batch cannot be given together.</source>
        <translation>--export y --batch no pueden darse juntos.</translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation>--%1 se ha dado más de una vez.</translation>
    </message>
    <message>
        <source>--%1 goes with --export.</source>
        <translation>--%1 va con --export.</translation>
    </message>
    <message>
        <source>--%1 goes with --batch.</source>
        <translation>--%1 va con --batch.</translation>
    </message>
    <message>
        <source>--%1 goes with --export or --batch.</source>
        <translation>--%1 va con --export o --batch.</translation>
    </message>
    <message>
        <source>Unknown type &quot;%1&quot;; the types are png, jpeg, pdf and pdf-print.</source>
        <translation>Tipo desconocido «%1»; los tipos son png, jpeg, pdf y pdf-print.</translation>
    </message>
    <message>
        <source>--export needs the cover to write out.</source>
        <translation>--export necesita la portada que debe escribir.</translation>
    </message>
    <message>
        <source>Only one cover can be written out at a time; &quot;%1&quot; is one too many.</source>
        <translation>Solo se puede escribir una portada a la vez; «%1» sobra.</translation>
    </message>
    <message>
        <source>The type of &quot;%1&quot; is not told by its name; name it .png, .jpg or .pdf, or give --type.</source>
        <translation>El nombre de «%1» no indica su tipo; nómbrelo .png, .jpg o .pdf, o dé --type.</translation>
    </message>
    <message>
        <source>--set takes ROLE=TEXT, ROLE being title, subtitle, header or text, not &quot;%1&quot;.</source>
        <translation>--set espera ROLE=TEXT, siendo ROLE title, subtitle, header o text, no «%1».</translation>
    </message>
    <message>
        <source>--batch takes no file of its own; &quot;%1&quot; is one too many.</source>
        <translation>--batch no admite un archivo propio; «%1» sobra.</translation>
    </message>
    <message>
        <source>--batch needs --template and --out-dir.</source>
        <translation>--batch necesita --template y --out-dir.</translation>
    </message>
    <message>
        <source>--jobs takes a number from 1 to %1, not &quot;%2&quot;.</source>
        <translation>--jobs espera un número de 1 a %1, no «%2».</translation>
    </message>
    <message>
        <source>Only one file can be opened; &quot;%1&quot; is one too many.</source>
        <translation>Solo se puede abrir un archivo; «%1» sobra.</translation>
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
        <translation>Estado de salida:
  0  éxito
  1  un error de uso
  2  se rechaza una entrada (una portada, una foto, una tabla o un texto)
  3  no se puede escribir una salida
  4  algunas filas de --batch fallaron; las demás se escribieron
  130  interrumpido; ningún archivo queda a medio escribir
</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot; for more information.</source>
        <translation>Pruebe «%1 --help» para más información.</translation>
    </message>
</context>
<context>
    <name>CoverExport</name>
    <message>
        <source>A folder of that name is in the way.</source>
        <translation>Ya hay una carpeta con ese nombre.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>La carpeta no existe.</translation>
    </message>
    <message>
        <source>The name has no suffix, such as .png or .jpg, that names an image format.</source>
        <translation>El nombre no tiene una extensión, como .png o .jpg, que indique un formato de imagen.</translation>
    </message>
    <message>
        <source>Quillbay cannot write images of the type &quot;.%1&quot;; use .png or .jpg.</source>
        <translation>Quillbay no puede escribir imágenes del tipo «.%1»; use .png o .jpg.</translation>
    </message>
</context>
<context>
    <name>CoverFiles</name>
    <message>
        <source>It is not a Quillbay cover file.</source>
        <translation>No es un archivo de portada de Quillbay.</translation>
    </message>
    <message>
        <source>It is a ZIP archive, but not a Quillbay cover: it does not start with the cover&apos;s file type.</source>
        <translation>Es un archivo ZIP, pero no una portada de Quillbay: no empieza con el tipo de archivo de las portadas.</translation>
    </message>
    <message>
        <source>It is a document of the type “%1”, not a Quillbay cover.</source>
        <translation>Es un documento del tipo «%1», no una portada de Quillbay.</translation>
    </message>
    <message>
        <source>compression method %1</source>
        <translation>método de compresión %1</translation>
    </message>
    <message>
        <source>It is %1 MB, more than a cover file can be (at most %2 MB).</source>
        <translation>Ocupa %L1 MB, más de lo que puede ocupar un archivo de portada (%L2 MB como máximo).</translation>
    </message>
    <message>
        <source>The file is damaged or incomplete (%1).</source>
        <translation>El archivo está dañado o incompleto (%1).</translation>
    </message>
    <message>
        <source>The file is incomplete: its table of contents is missing.</source>
        <translation>El archivo está incompleto: falta su índice.</translation>
    </message>
    <message>
        <source>Its entry “%1” declares %2 MB of packed data, more than the whole file of %3 MB: the file is damaged.</source>
        <translation>Su entrada «%1» declara %L2 MB de datos comprimidos, más que el archivo entero de %L3 MB: el archivo está dañado.</translation>
    </message>
    <message>
        <source>its entries overlap its table of contents</source>
        <translation>sus entradas se solapan con su índice</translation>
    </message>
    <message>
        <source>It holds two entries of the same name, which a cover never does.</source>
        <translation>Contiene dos entradas con el mismo nombre, algo que una portada nunca tiene.</translation>
    </message>
    <message>
        <source>Its %1 is encrypted, which a cover never is.</source>
        <translation>En el archivo, %1 está cifrada, algo que nunca ocurre en una portada.</translation>
    </message>
    <message>
        <source>Its %1 would unpack to %2 MB, more than a cover holds (at most %3 MB); it was not unpacked.</source>
        <translation>Al descomprimirse, %1 ocuparía %L2 MB, más de lo que contiene una portada (%L3 MB como máximo); no se ha descomprimido.</translation>
    </message>
    <message>
        <source>Its %1 ends before its declared size: the file is incomplete.</source>
        <translation>En el archivo, %1 termina antes de su tamaño declarado: el archivo está incompleto.</translation>
    </message>
    <message>
        <source>Its %1 unpacks to more than its declared size; it was refused.</source>
        <translation>Al descomprimirse, %1 supera su tamaño declarado; se ha rechazado.</translation>
    </message>
    <message>
        <source>The photo&apos;s file of %1 MB is larger than a cover can hold (at most %2 MB).</source>
        <translation>El archivo de la foto, de %L1 MB, es mayor de lo que cabe en una portada (%L2 MB como máximo).</translation>
    </message>
    <message>
        <source>It cannot be created: %1.</source>
        <translation>No se puede crear: %1.</translation>
    </message>
    <message>
        <source>It could not be written: %1.</source>
        <translation>No se ha podido escribir: %1.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>It is the start of a Quillbay cover file, cut off after %1 bytes: the file is incomplete.</source>
        <translation>Es el comienzo de un archivo de portada de Quillbay, cortado tras %L1 bytes: el archivo está incompleto.</translation>
    </message>
    <message>
        <source>It holds %1 entries; a cover holds at most %2.</source>
        <translation>Contiene %L1 entradas; una portada contiene %L2 como máximo.</translation>
    </message>
    <message>
        <source>It holds an entry named “%1”, a name that points outside its folder; a cover never has one.</source>
        <translation>Contiene una entrada llamada «%1», un nombre que apunta fuera de su carpeta; una portada nunca la tiene.</translation>
    </message>
    <message>
        <source>Its entry “%1” is packed with %2, which no cover is written with; it was not unpacked.</source>
        <translation>Su entrada «%1» está comprimida con %2, que ninguna portada usa; no se ha descomprimido.</translation>
    </message>
    <message>
        <source>its table of contents does not start with the file type</source>
        <translation>su índice no empieza con el tipo de archivo</translation>
    </message>
    <message>
        <source>It holds no description of a cover.</source>
        <translation>No contiene ninguna descripción de portada.</translation>
    </message>
    <message>
        <source>description</source>
        <translation>la descripción</translation>
    </message>
    <message>
        <source>Its description names the entry “%1” as its photo, which holds no photo in any cover.</source>
        <translation>Su descripción indica la entrada «%1» como su foto, pero esa entrada no contiene una foto en ninguna portada.</translation>
    </message>
    <message>
        <source>photo</source>
        <translation>la foto</translation>
    </message>
    <message>
        <source>Its photo “%1” is missing from the file.</source>
        <translation>Su foto «%1» falta en el archivo.</translation>
    </message>
    <message>
        <source>Its photo “%1” is empty: the entry holds no bytes.</source>
        <translation>Su foto «%1» está vacía: la entrada no contiene ningún byte.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>It is a folder, not a cover file.</source>
        <translation>Es una carpeta, no un archivo de portada.</translation>
    </message>
    <message>
        <source>It is not a regular file but a device, a pipe or a socket.</source>
        <translation>No es un archivo normal, sino un dispositivo, una tubería o un socket.</translation>
    </message>
    <message>
        <source>It cannot be read.</source>
        <translation>No se puede leer.</translation>
    </message>
    <message>
        <source>the title</source>
        <translation>«Título»</translation>
    </message>
    <message>
        <source>the subtitle</source>
        <translation>«Subtítulo»</translation>
    </message>
    <message>
        <source>the header</source>
        <translation>«Encabezado»</translation>
    </message>
    <message>
        <source>the body text</source>
        <translation>«Texto»</translation>
    </message>
    <message>
        <source>Its description is damaged: %1 is not %2.</source>
        <translation>Su descripción está dañada: %1 no es %2.</translation>
    </message>
    <message>
        <source>a group of values</source>
        <translation>un grupo de valores</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>un número</translation>
    </message>
    <message>
        <source>Its description is damaged: %1 is %2, not a whole number from %3 to %4.</source>
        <translation>Su descripción está dañada: %1 es %2, no un número entero de %L3 a %L4.</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>verdadero o falso</translation>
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
        <translation>el color de %1</translation>
    </message>
    <message>
        <source>the font of %1</source>
        <translation>la fuente de %1</translation>
    </message>
    <message>
        <source>Its description is damaged: the font size of %1 is %2 points.</source>
        <translation>Su descripción está dañada: el tamaño de fuente de %1 es de %L2 puntos.</translation>
    </message>
    <message>
        <source>the font size of %1</source>
        <translation>el tamaño de fuente de %1</translation>
    </message>
    <message>
        <source>the font weight of %1</source>
        <translation>el grosor de fuente de %1</translation>
    </message>
    <message>
        <source>the letter spacing of %1</source>
        <translation>el espaciado entre letras de %1</translation>
    </message>
    <message>
        <source>the word spacing of %1</source>
        <translation>el espaciado entre palabras de %1</translation>
    </message>
    <message>
        <source>The position of %1 (%2, %3) lies too far from the page; Quillbay takes positions of up to %4 units from it.</source>
        <translation>Posición (%L2; %L3) fuera de límites: %1 está demasiado lejos de la página; Quillbay admite posiciones de hasta %L4 unidades de ella.</translation>
    </message>
    <message>
        <source>The font name of %1 is longer than any font&apos;s.</source>
        <translation>El nombre de fuente de %1 es más largo que el de cualquier fuente.</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%L1 puntos</translation>
    </message>
    <message>
        <source>%1 pixels</source>
        <translation>%L1 píxeles</translation>
    </message>
    <message>
        <source>The font of %1 is %2 large; Quillbay lays out fonts of up to %3.</source>
        <translation>La fuente de %1 mide %2; Quillbay compone fuentes de hasta %3.</translation>
    </message>
    <message>
        <source>The spacing of the font of %1 is larger than Quillbay lays out (at most %2).</source>
        <translation>El espaciado de la fuente de %1 es mayor del que compone Quillbay (%L2 como máximo).</translation>
    </message>
    <message>
        <source>%1 has %2 characters; a cover text may have at most %3.</source>
        <translation>%1 tiene %L2 caracteres; un texto de portada puede tener %L3 como máximo.</translation>
    </message>
    <message>
        <source>the title block</source>
        <translation>el bloque del título</translation>
    </message>
    <message>
        <source>the header block</source>
        <translation>el bloque del encabezado</translation>
    </message>
    <message>
        <source>the photo</source>
        <translation>la foto</translation>
    </message>
    <message>
        <source>The photo&apos;s scale of %1 is not one Quillbay can show (from %2 to %3).</source>
        <translation>La escala de la foto, %L1, no es una que Quillbay pueda mostrar (de %L2 a %L3).</translation>
    </message>
    <message>
        <source>The photo&apos;s rotation of %1 degrees is not one Quillbay can show.</source>
        <translation>Una rotación de la foto de %L1 grados no es una que Quillbay pueda mostrar.</translation>
    </message>
    <message>
        <source>Its description is damaged (%1).</source>
        <translation>Su descripción está dañada (%1).</translation>
    </message>
    <message>
        <source>Its description is damaged: it holds no cover.</source>
        <translation>Su descripción está dañada: no contiene ninguna portada.</translation>
    </message>
    <message>
        <source>the format version</source>
        <translation>la versión del formato</translation>
    </message>
    <message>
        <source>Its format version “%1” is not one Quillbay knows.</source>
        <translation>Quillbay no conoce su versión de formato «%1».</translation>
    </message>
    <message>
        <source>It was saved in cover format %1 by a newer Quillbay; this Quillbay reads format %2.x and older. Update Quillbay to open it.</source>
        <translation>Se guardó en el formato de portada %1 con un Quillbay más reciente; este Quillbay lee el formato %2.x y anteriores. Actualice Quillbay para abrirlo.</translation>
    </message>
    <message>
        <source>the list of texts</source>
        <translation>la lista de textos</translation>
    </message>
    <message>
        <source>the block positions</source>
        <translation>la lista de posiciones de los bloques</translation>
    </message>
    <message>
        <source>the position of the title block</source>
        <translation>la posición del bloque del título</translation>
    </message>
    <message>
        <source>the position of the header block</source>
        <translation>la posición del bloque del encabezado</translation>
    </message>
    <message>
        <source>the position of the photo</source>
        <translation>la posición de la foto</translation>
    </message>
    <message>
        <source>the photo&apos;s scale</source>
        <translation>la escala de la foto</translation>
    </message>
    <message>
        <source>the photo&apos;s rotation</source>
        <translation>la rotación de la foto</translation>
    </message>
    <message>
        <source>the name of the photo</source>
        <translation>el nombre de la foto</translation>
    </message>
    <message>
        <source>its %1 is stored with two different sizes</source>
        <translation>%1 está guardada con dos tamaños distintos</translation>
    </message>
    <message>
        <source>its %1 could not be found where the archive places it</source>
        <translation>%1 no está donde la sitúa el archivo</translation>
    </message>
    <message>
        <source>the CRC of its %1 does not match</source>
        <translation>la suma de comprobación (CRC) no coincide para %1</translation>
    </message>
    <message>
        <source>the photo&apos;s zoom</source>
        <translation>el zoom de la foto</translation>
    </message>
    <message>
        <source>the photo&apos;s turn</source>
        <translation>el giro de la foto</translation>
    </message>
    <message>
        <source>The photo&apos;s turn of %1 degrees is not a quarter turn.</source>
        <translation>El giro de la foto de %1 grados no es un cuarto de vuelta.</translation>
    </message>
    <message>
        <source>whether the photo is mirrored</source>
        <translation>si la foto está reflejada</translation>
    </message>
    <message>
        <source>The photo&apos;s zoom of %1 is not one Quillbay can show (from 1 to %2 times the fit).</source>
        <translation>El zoom de la foto de %1 no es uno que Quillbay pueda mostrar (de 1 a %2 veces el ajuste).</translation>
    </message>
    <message>
        <source>The photo&apos;s turn of %1 quarters is not one Quillbay can show.</source>
        <translation>El giro de la foto de %1 cuartos no es uno que Quillbay pueda mostrar.</translation>
    </message>
</context>
<context>
    <name>CoverKeeper</name>
    <message>
        <source>Quillbay keeps the cover as you work, to offer it back after a crash. Editing goes on as usual; it tries again with each change. Save the cover to keep it safe.</source>
        <translation>Quillbay guarda una copia de la portada mientras trabaja, para ofrecérsela de nuevo tras un fallo. Puede seguir editando como siempre; se vuelve a intentar con cada cambio. Guarde la portada para tenerla a salvo.</translation>
    </message>
    <message>
        <source>This cover is not being kept for recovery</source>
        <translation>Esta portada no se está guardando para recuperarla</translation>
    </message>
</context>
<context>
    <name>CoverMaking</name>
    <message>
        <source>title</source>
        <translation>título</translation>
    </message>
    <message>
        <source>subtitle</source>
        <translation>subtítulo</translation>
    </message>
    <message>
        <source>header</source>
        <translation>encabezado</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>The %1 has %L2 characters; a cover holds at most %L3.</source>
        <translation>El campo «%1» tiene %L2 caracteres; una portada admite como máximo %L3.</translation>
    </message>
    <message>
        <source>No type of output was chosen.</source>
        <translation>No se ha elegido ningún tipo de salida.</translation>
    </message>
</context>
<context>
    <name>CoverPdfOutput</name>
    <message>
        <source>The page was not drawn.</source>
        <translation>La página no se ha dibujado.</translation>
    </message>
    <message>
        <source>The photo was not drawn.</source>
        <translation>La foto no se ha dibujado.</translation>
    </message>
    <message>
        <source>The PDF could not be put together: %1</source>
        <translation>No se ha podido componer el PDF: %1</translation>
    </message>
    <message>
        <source>The PDF could not be put together.</source>
        <translation>No se ha podido componer el PDF.</translation>
    </message>
</context>
<context>
    <name>CoverReading</name>
    <message>
        <source>Opening the cover</source>
        <translation>Abriendo la portada</translation>
    </message>
    <message>
        <source>Opening the cover &quot;%1&quot;...</source>
        <translation>Abriendo la portada «%1»…</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Note: %1 was changed after Quillbay wrote it; the cover inside is used as Quillbay saved it.</source>
        <translation>Nota: %1 se modificó después de que Quillbay lo escribiera; se usa la portada que contiene tal como Quillbay la guardó.</translation>
    </message>
    <message>
        <source>Note: Quillbay did not write %1; the Quillbay cover it holds is used.</source>
        <translation>Nota: Quillbay no escribió %1; se usa la portada de Quillbay que contiene.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 exists already; --overwrite replaces it.</source>
        <translation>%1 ya existe; --overwrite lo reemplaza.</translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>%1 no se ha escrito: %2</translation>
    </message>
</context>
<context>
    <name>FilesModule</name>
    <message>
        <source>It belongs to another version of Quillbay.</source>
        <translation>Pertenece a otra versión de Quillbay.</translation>
    </message>
    <message>
        <source>Quillbay&apos;s file library &quot;%1&quot; could not be loaded. %2</source>
        <translation>No se ha podido cargar la biblioteca de archivos «%1» de Quillbay. %2</translation>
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
        <translation>Encabezado:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Subtitle:</source>
        <translation>Subtítulo:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Add image...</source>
        <translation>Añadir imagen…</translation>
    </message>
    <message>
        <source>Save PDF...</source>
        <translation>Guardar PDF…</translation>
    </message>
    <message>
        <source>Save image...</source>
        <translation>Guardar imagen…</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Copyright © &lt;a href=&quot;https://tessaron.example&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;tessaron.example&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Copyright © &lt;a href=&quot;https://tessaron.example&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;tessaron.example&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Simple tool for building magazine covers.&lt;br&gt;
Just drag photo, write few words&lt;br&gt; and cover is ready!</source>
        <translation>Una herramienta sencilla para crear portadas de revista.&lt;br&gt;
Arrastre una foto, escriba unas palabras&lt;br&gt; y la portada está lista.</translation>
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
        <translation>Vista previa de la portada</translation>
    </message>
    <message>
        <source>The cover as it prints. Drag the photo or a text block with the mouse; the arrow keys nudge the photo and Delete removes it.</source>
        <translation>La portada tal como se imprime. Arrastre la foto o un bloque de texto con el ratón; las flechas desplazan la foto poco a poco y Supr la quita.</translation>
    </message>
    <message>
        <source>%1 Print...</source>
        <translation>%1 Imprimir…</translation>
    </message>
    <message>
        <source>%1 Add Picture...</source>
        <translation>%1 Añadir imagen…</translation>
    </message>
    <message>
        <source>%1 Save PDF...</source>
        <translation>%1 Guardar PDF…</translation>
    </message>
    <message>
        <source>%1 Save image...</source>
        <translation>%1 Guardar imagen…</translation>
    </message>
    <message>
        <source>%1 Undo</source>
        <translation>%1 Deshacer</translation>
    </message>
    <message>
        <source>%1 Redo</source>
        <translation>%1 Rehacer</translation>
    </message>
    <message>
        <source>%1 Open Cover...</source>
        <translation>%1 Abrir portada…</translation>
    </message>
    <message>
        <source>%1 Save Cover</source>
        <translation>%1 Guardar portada</translation>
    </message>
    <message>
        <source>%1 Save Cover As...</source>
        <translation>%1 Guardar portada como…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>%1 Paste Photo</source>
        <translation>%1 Pegar foto</translation>
    </message>
    <message>
        <source>%1 Remove Photo</source>
        <translation>%1 Quitar foto</translation>
    </message>
    <message>
        <source>Nudge Photo</source>
        <translation>Desplazar foto</translation>
    </message>
    <message>
        <source>Pasted image</source>
        <translation>Imagen pegada</translation>
    </message>
    <message>
        <source>Quillbay covers (*.%1);;All Files (*.*)</source>
        <translation>Portadas de Quillbay (*.%1);;Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Quillbay covers (*.%1 *.pdf);;All Files (*.*)</source>
        <translation>Portadas de Quillbay (*.%1 *.pdf);;Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Portada</translation>
    </message>
    <message>
        <source>Open Cover</source>
        <translation>Abrir portada</translation>
    </message>
    <message>
        <source>Cover opened from a changed PDF</source>
        <translation>Portada abierta desde un PDF modificado</translation>
    </message>
    <message>
        <source>Cover not opened</source>
        <translation>Portada no abierta</translation>
    </message>
    <message>
        <source>The cover &quot;%1&quot; could not be opened.

%2</source>
        <translation>No se ha podido abrir la portada «%1».

%2</translation>
    </message>
    <message>
        <source>Save Cover</source>
        <translation>Guardar portada</translation>
    </message>
    <message>
        <source>Cover not saved</source>
        <translation>Portada no guardada</translation>
    </message>
    <message>
        <source>The cover could not be saved as &quot;%1&quot;.

%2</source>
        <translation>No se ha podido guardar la portada como «%1».

%2</translation>
    </message>
    <message>
        <source>Do you want to save the changes to this cover?</source>
        <translation>¿Quiere guardar los cambios de esta portada?</translation>
    </message>
    <message>
        <source>Do you want to save the changes to &quot;%1&quot;?</source>
        <translation>¿Quiere guardar los cambios de «%1»?</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>Your changes are lost if you don&apos;t save them.</source>
        <translation>Si no los guarda, perderá los cambios.</translation>
    </message>
    <message>
        <source>Saving the cover</source>
        <translation>Guardando la portada</translation>
    </message>
    <message>
        <source>Saving &quot;%1&quot;...</source>
        <translation>Guardando «%1»…</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>Save to image</source>
        <translation>Guardar como imagen</translation>
    </message>
    <message>
        <source>PNG (*.png);;JPEG (*.jpeg *.jpg);;All files (*.*)</source>
        <translation>PNG (*.png);;JPEG (*.jpeg *.jpg);;Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Title Color</source>
        <translation>Color del título</translation>
    </message>
    <message>
        <source>Title Colour</source>
        <translation>Color del título</translation>
    </message>
    <message>
        <source>Subtitle Color</source>
        <translation>Color del subtítulo</translation>
    </message>
    <message>
        <source>Subtitle Colour</source>
        <translation>Color del subtítulo</translation>
    </message>
    <message>
        <source>Header Color</source>
        <translation>Color del encabezado</translation>
    </message>
    <message>
        <source>Header Colour</source>
        <translation>Color del encabezado</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Text Colour</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Title Font</source>
        <translation>Fuente del título</translation>
    </message>
    <message>
        <source>Subtitle Font</source>
        <translation>Fuente del subtítulo</translation>
    </message>
    <message>
        <source>Header Font</source>
        <translation>Fuente del encabezado</translation>
    </message>
    <message>
        <source>Text Font</source>
        <translation>Fuente del texto</translation>
    </message>
    <message>
        <source>Open Photo</source>
        <translation>Abrir foto</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.png *.tif *.tiff *.bmp);;All Files (*.*)</source>
        <translation>Imágenes (*.jpg *.jpeg *.png *.tif *.tiff *.bmp);;Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Photo not opened</source>
        <translation>Foto no abierta</translation>
    </message>
    <message>
        <source>The photo &quot;%1&quot; could not be opened.

%2

The cover keeps its current photo.</source>
        <translation>No se ha podido abrir la foto «%1».

%2

La portada conserva su foto actual.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed after Quillbay wrote it. The cover inside has been opened as Quillbay saved it, without those changes.</source>
        <translation>«%1» se modificó después de que Quillbay lo escribiera. La portada que contiene se ha abierto tal como Quillbay la guardó, sin esos cambios.</translation>
    </message>
    <message>
        <source>Cover opened from another program&apos;s PDF</source>
        <translation>Portada abierta desde el PDF de otro programa</translation>
    </message>
    <message>
        <source>Quillbay did not write &quot;%1&quot;, but the PDF holds a Quillbay cover. That cover has been opened; whatever else the PDF shows is not part of it.</source>
        <translation>Quillbay no escribió «%1», pero el PDF contiene una portada de Quillbay. Esa portada se ha abierto; todo lo demás que muestra el PDF no forma parte de ella.</translation>
    </message>
    <message>
        <source>PDF for print, 3 mm bleed; prints, does not open again as a cover (*.pdf)</source>
        <translation>PDF para imprenta, sangrado de 3 mm; se imprime, pero no se vuelve a abrir como portada (*.pdf)</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>left</source>
        <translation>izquierdo</translation>
    </message>
    <message>
        <source>top</source>
        <translation>superior</translation>
    </message>
    <message>
        <source>right</source>
        <translation>derecho</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>inferior</translation>
    </message>
    <message>
        <source>%1 Zoom In</source>
        <translation>%1 Acercar</translation>
    </message>
    <message>
        <source>%1 Zoom Out</source>
        <translation>%1 Alejar</translation>
    </message>
    <message>
        <source>%1 Fit to Page</source>
        <translation>%1 Ajustar a la página</translation>
    </message>
    <message>
        <source>%1 Rotate Left</source>
        <translation>%1 Girar a la izquierda</translation>
    </message>
    <message>
        <source>%1 Rotate Right</source>
        <translation>%1 Girar a la derecha</translation>
    </message>
    <message>
        <source>%1 Flip Horizontal</source>
        <translation>%1 Voltear horizontalmente</translation>
    </message>
    <message>
        <source>%1 Fill Bleed</source>
        <translation>%1 Rellenar el sangrado</translation>
    </message>
    <message>
        <source>Photo short of the bleed</source>
        <translation>La foto no llega al sangrado</translation>
    </message>
    <message>
        <source>The photo reaches the %1 edge of the page but not the 3 mm of bleed beyond it, so a strip of white may show there once the print is cut.</source>
        <translation>La foto llega al borde de la página (%1) pero no a los 3 mm de sangrado que hay más allá, así que puede verse una franja blanca allí una vez cortada la impresión.</translation>
    </message>
    <message>
        <source>Fill Bleed</source>
        <translation>Rellenar el sangrado</translation>
    </message>
    <message>
        <source>Save Anyway</source>
        <translation>Guardar de todos modos</translation>
    </message>
</context>
<context>
    <name>PdfCover</name>
    <message>
        <source>Its cover is named, but no file is attached under that name.</source>
        <translation>Su portada se nombra, pero no hay ningún archivo adjunto con ese nombre.</translation>
    </message>
    <message>
        <source>Its list of attached files is nested more than %1 levels deep.</source>
        <translation>Su lista de archivos adjuntos está anidada a más de %L1 niveles.</translation>
    </message>
    <message>
        <source>It has more than %1 attached files; a PDF that Quillbay wrote has one.</source>
        <translation>Tiene más de %L1 archivos adjuntos; un PDF escrito por Quillbay tiene uno.</translation>
    </message>
    <message>
        <source>It has more than %1 associated files; a PDF that Quillbay wrote has one.</source>
        <translation>Tiene más de %L1 archivos asociados; un PDF escrito por Quillbay tiene uno.</translation>
    </message>
    <message>
        <source>It holds no Quillbay cover: it is a PDF that Quillbay did not write, or one that lost its attached cover.</source>
        <translation>No contiene ninguna portada de Quillbay: es un PDF que Quillbay no escribió, o uno que perdió su portada adjunta.</translation>
    </message>
    <message>
        <source>It holds two different covers named “%1”; Quillbay cannot tell which one is the cover of this page.</source>
        <translation>Contiene dos portadas distintas llamadas «%1»; Quillbay no puede saber cuál es la portada de esta página.</translation>
    </message>
    <message>
        <source>Its list of attached files and its list of associated files name different covers; Quillbay cannot tell which one is the cover of this page.</source>
        <translation>Su lista de archivos adjuntos y su lista de archivos asociados indican portadas distintas; Quillbay no puede saber cuál es la portada de esta página.</translation>
    </message>
    <message>
        <source>Its cover is stored in a way that a PDF from Quillbay never uses; it was not unpacked.</source>
        <translation>Su portada está guardada de una forma que un PDF de Quillbay nunca usa; no se ha descomprimido.</translation>
    </message>
    <message>
        <source>Its cover would unpack to more than a cover file can be (at most %1 MB); it was not unpacked.</source>
        <translation>Al descomprimirse, su portada superaría lo que puede ocupar un archivo de portada (%L1 MB como máximo); no se ha descomprimido.</translation>
    </message>
    <message>
        <source>Its cover is damaged and cannot be unpacked.</source>
        <translation>Su portada está dañada y no se puede descomprimir.</translation>
    </message>
    <message>
        <source>Its cover&apos;s photo is on its page, but the cover names the page&apos;s image in a way that a PDF from Quillbay never does.</source>
        <translation>La foto de su portada está en su página, pero la portada indica la imagen de la página de una forma que un PDF de Quillbay nunca usa.</translation>
    </message>
    <message>
        <source>The photo on its page is no longer the photo that its cover was saved with: the PDF was changed after Quillbay wrote it, and the cover cannot be opened with its photo.</source>
        <translation>La foto de su página ya no es la foto con la que se guardó su portada: el PDF se modificó después de que Quillbay lo escribiera, y la portada no se puede abrir con su foto.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>It is %1 MB, more than a PDF of a cover can be (at most %2 MB).</source>
        <translation>Ocupa %L1 MB, más de lo que puede ocupar el PDF de una portada (%L2 MB como máximo).</translation>
    </message>
    <message>
        <source>It is not a PDF file.</source>
        <translation>No es un archivo PDF.</translation>
    </message>
    <message>
        <source>It has more than %1 objects; a PDF that Quillbay wrote has a few dozen.</source>
        <translation>Tiene más de %L1 objetos; un PDF escrito por Quillbay tiene unas pocas docenas.</translation>
    </message>
    <message>
        <source>Its cover inside is not a cover Quillbay can open. %1</source>
        <translation>La portada que contiene no es una portada que Quillbay pueda abrir. %1</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>It is a folder, not a PDF file.</source>
        <translation>Es una carpeta, no un archivo PDF.</translation>
    </message>
    <message>
        <source>It is not a regular file but a device, a pipe or a socket.</source>
        <translation>No es un archivo normal, sino un dispositivo, una tubería o un socket.</translation>
    </message>
    <message>
        <source>It cannot be read.</source>
        <translation>No se puede leer.</translation>
    </message>
    <message>
        <source>Its cover is attached, but the attachment is damaged: the PDF does not hold it where it says it does, so it cannot be read.</source>
        <translation>Su portada está adjunta, pero el adjunto está dañado: el PDF no lo contiene donde dice, así que no se puede leer.</translation>
    </message>
    <message>
        <source>It is encrypted: it is locked with a password, and Quillbay cannot open an encrypted PDF.</source>
        <translation>Está cifrado: está protegido con una contraseña, y Quillbay no puede abrir un PDF cifrado.</translation>
    </message>
    <message>
        <source>It is cut short: the end of the PDF is missing, as when a download or a copy stops early. Quillbay cannot find the cover in it.</source>
        <translation>Está cortado: falta el final del PDF, como cuando una descarga o una copia se interrumpe antes de tiempo. Quillbay no puede encontrar la portada en él.</translation>
    </message>
    <message>
        <source>It is damaged: the PDF&apos;s inner structure is broken, so Quillbay cannot find its way to the cover in it.</source>
        <translation>Está dañado: la estructura interna del PDF está rota, así que Quillbay no puede llegar a la portada que contiene.</translation>
    </message>
    <message>
        <source>It is encrypted, and Quillbay cannot open an encrypted PDF; a PDF that Quillbay wrote never is.</source>
        <translation>Está cifrado, y Quillbay no puede abrir un PDF cifrado; un PDF escrito por Quillbay nunca lo está.</translation>
    </message>
    <message>
        <source>It is a PDF for print, which Quillbay writes without its cover: it prints, but does not open as a cover. Open the cover file or the PDF saved as &quot;PDF&quot; instead.</source>
        <translation>Es un PDF para imprenta, que Quillbay escribe sin su portada: se imprime, pero no se abre como portada. Abra en su lugar el archivo de portada o el PDF guardado como «PDF».</translation>
    </message>
</context>
<context>
    <name>PdfDescriptionText</name>
    <message>
        <source>Untitled cover</source>
        <translation>Portada sin título</translation>
    </message>
</context>
<context>
    <name>PhotoLoader</name>
    <message>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>It is a folder, not an image file.</source>
        <translation>Es una carpeta, no un archivo de imagen.</translation>
    </message>
    <message>
        <source>It is not a regular file but a device, a pipe or a socket.</source>
        <translation>No es un archivo normal, sino un dispositivo, una tubería o un socket.</translation>
    </message>
    <message>
        <source>The file is larger than %1 GB, more than any photo Quillbay opens.</source>
        <translation>El archivo ocupa más de %L1 GB, más que cualquier foto que Quillbay abra.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>No se puede leer el archivo.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>It is not an image in a format that Quillbay can read.</source>
        <translation>No es una imagen en un formato que Quillbay pueda leer.</translation>
    </message>
    <message>
        <source>Its %1 × %2 pixels are more than Quillbay can hold in memory (at most %3 megapixels).</source>
        <translation>Sus %L1 × %L2 píxeles son más de los que Quillbay puede tener en memoria (%L3 megapíxeles como máximo).</translation>
    </message>
    <message>
        <source>Its %1 × %2 pixels would take %3 MB of memory, from a file of %4 KB; a camera photo of that size comes in a much larger file. It was not decoded.</source>
        <translation>Sus %L1 × %L2 píxeles ocuparían %L3 MB de memoria, a partir de un archivo de %L4 KB; una foto de cámara de ese tamaño viene en un archivo mucho mayor. No se ha decodificado.</translation>
    </message>
    <message>
        <source>The image data is incomplete: the file ends too early.</source>
        <translation>Los datos de la imagen están incompletos: el archivo termina antes de tiempo.</translation>
    </message>
    <message>
        <source>The image data is damaged or incomplete (%1).</source>
        <translation>Los datos de la imagen están dañados o incompletos (%1).</translation>
    </message>
    <message>
        <source>It is an icon file, not a photo; Quillbay does not open icons.</source>
        <translation>Es un archivo de icono, no una foto; Quillbay no abre iconos.</translation>
    </message>
</context>
<context>
    <name>PhotoLoading</name>
    <message>
        <source>Opening the photo</source>
        <translation>Abriendo la foto</translation>
    </message>
    <message>
        <source>Opening the photo &quot;%1&quot;...</source>
        <translation>Abriendo la foto «%1»…</translation>
    </message>
</context>
<context>
    <name>PreflightChecks</name>
    <message>
        <source>Photo prints at %1 ppi and may look soft</source>
        <translation>La foto se imprime a %L1 ppp y puede verse borrosa</translation>
    </message>
    <message>
        <source>The cover is printed at 300 pixels per inch. At its size on the page this photo has %1, and below %2 a photo looks soft or blocky on paper. A photo with more pixels prints sharper.</source>
        <translation>La portada se imprime a 300 píxeles por pulgada. A su tamaño en la página, esta foto tiene %L1 píxeles por pulgada, y por debajo de %L2 una foto se ve borrosa o pixelada en papel. Una foto con más píxeles se imprime más nítida.</translation>
    </message>
    <message>
        <source>The title runs past the page edge</source>
        <translation>El título sobrepasa el borde de la página</translation>
    </message>
    <message>
        <source>The subtitle runs past the page edge</source>
        <translation>El subtítulo sobrepasa el borde de la página</translation>
    </message>
    <message>
        <source>The header runs past the page edge</source>
        <translation>El encabezado sobrepasa el borde de la página</translation>
    </message>
    <message>
        <source>The body text runs past the page edge</source>
        <translation>El texto sobrepasa el borde de la página</translation>
    </message>
    <message>
        <source>The preview shows what lies beyond the page in the grey margin, but every print and export cuts the cover at the page edge. Drag the text&apos;s block back onto the page, or shorten the text or choose a smaller font.</source>
        <translation>La vista previa muestra en el margen gris lo que queda fuera de la página, pero toda impresión y exportación corta la portada en el borde de la página. Arrastre el bloque del texto de vuelta a la página, acorte el texto o elija una fuente más pequeña.</translation>
    </message>
</context>
<context>
    <name>PreflightNotes</name>
    <message>
        <source>Preflight notes</source>
        <translation>Notas de comprobación previa</translation>
    </message>
</context>
<context>
    <name>QPosterScene</name>
    <message>
        <source>Open Photo</source>
        <translation>Abrir foto</translation>
    </message>
    <message>
        <source>Paste Photo</source>
        <translation>Pegar foto</translation>
    </message>
    <message>
        <source>Remove Photo</source>
        <translation>Quitar foto</translation>
    </message>
    <message>
        <source>Move Photo</source>
        <translation>Mover foto</translation>
    </message>
    <message>
        <source>Move Title</source>
        <translation>Mover título</translation>
    </message>
    <message>
        <source>Move Header</source>
        <translation>Mover encabezado</translation>
    </message>
    <message>
        <source>Nudge Photo</source>
        <translation>Desplazar foto</translation>
    </message>
    <message>
        <source>Zoom Photo</source>
        <translation>Hacer zoom en la foto</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Fit to Page</source>
        <translation>Ajustar a la página</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Fill Bleed</source>
        <translation>Rellenar el sangrado</translation>
    </message>
</context>
<context>
    <name>QPosterView</name>
    <message>
        <source>%L1% zoom, %L2 ppi</source>
        <translation>zoom %L1 %, %L2 ppp</translation>
    </message>
</context>
<context>
    <name>RecoveryOffer</name>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>the cover “%1”</source>
        <translation>la portada «%1»</translation>
    </message>
    <message>
        <source>a cover</source>
        <translation>una portada</translation>
    </message>
    <message>
        <source>, last kept on %1</source>
        <translation>, con la última copia del %1</translation>
    </message>
    <message>
        <source>Recover Cover</source>
        <translation>Recuperar portada</translation>
    </message>
    <message>
        <source>Quillbay ended without saving %1%2.

Recover it to go on where you left off, or discard it.</source>
        <translation>Quillbay se cerró sin guardar %1%2.

Recupérela para seguir donde lo dejó, o descártela.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Quillbay ended without saving %1%2, but what was kept cannot be recovered.

%3

Discard it, or keep it for later?</source>
        <translation>Quillbay se cerró sin guardar %1%2, pero lo que se guardó no se puede recuperar.

%3

¿Descartarlo o guardarlo para más tarde?</translation>
    </message>
    <message>
        <source>Keep for Later</source>
        <translation>Guardar para más tarde</translation>
    </message>
    <message>
        <source>Covers not recovered</source>
        <translation>Portadas no recuperadas</translation>
    </message>
    <message>
        <source>Covers kept from an earlier session cannot be offered back.

%1</source>
        <translation>No se pueden ofrecer las portadas guardadas de una sesión anterior.

%1</translation>
    </message>
</context>
<context>
    <name>RecoveryRecord</name>
    <message>
        <source>Another Quillbay holds the record.</source>
        <translation>Otro Quillbay tiene la copia.</translation>
    </message>
    <message>
        <source>The record&apos;s lock file &quot;%1&quot; cannot be made.</source>
        <translation>No se puede crear el archivo de bloqueo «%1» de la copia.</translation>
    </message>
    <message>
        <source>The record&apos;s note cannot be written: %1.</source>
        <translation>No se puede escribir la nota de la copia: %1.</translation>
    </message>
    <message>
        <source>Its note of what it holds cannot be read.</source>
        <translation>No se puede leer su nota sobre lo que contiene.</translation>
    </message>
    <message>
        <source>Its note of what it holds is damaged.</source>
        <translation>Su nota sobre lo que contiene está dañada.</translation>
    </message>
    <message>
        <source>The cover kept in it was refused: %1</source>
        <translation>Se ha rechazado la portada guardada en ella: %1</translation>
    </message>
    <message>
        <source>The photo kept in it was refused: %1</source>
        <translation>Se ha rechazado la foto guardada en ella: %1</translation>
    </message>
    <message>
        <source>The photo kept in it is missing.</source>
        <translation>Falta la foto guardada en ella.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made.</source>
        <translation>No se puede crear la carpeta «%1».</translation>
    </message>
</context>
<context>
    <name>TextFieldHistory</name>
    <message>
        <source>Typing in Title</source>
        <translation>Escritura en el título</translation>
    </message>
    <message>
        <source>Typing in Subtitle</source>
        <translation>Escritura en el subtítulo</translation>
    </message>
    <message>
        <source>Typing in Header</source>
        <translation>Escritura en el encabezado</translation>
    </message>
    <message>
        <source>Typing in Text</source>
        <translation>Escritura en el texto</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Composes a magazine cover.</source>
        <translation>Compone una portada de revista.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>A cover to open, or an image for its photo.</source>
        <translation>Una portada que abrir, o una imagen para su foto.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[archivo]</translation>
    </message>
</context>
</TS>
