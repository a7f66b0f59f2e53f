<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>Interrompu&#xa0;: %L1 couvertures sur %L2 écrites dans %3.</translation>
    </message>
    <message>
        <source>%L1 of %L2 covers written to %3; %L4 rows failed.</source>
        <translation>%L1 couvertures sur %L2 écrites dans %3&#xa0;; %L4 lignes ont échoué.</translation>
    </message>
    <message>
        <source>%L1 covers written to %2.</source>
        <translation>%L1 couvertures écrites dans %2.</translation>
    </message>
</context>
<context>
    <name>BatchCsv</name>
    <message>
        <source>Out of memory.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <source>A quote is out of place: a field in quotes must be quoted whole, its own quotes doubled, and closed.</source>
        <translation>Un guillemet est mal placé&#xa0;: un champ entre guillemets doit l’être en entier, ses propres guillemets doublés, et être refermé.</translation>
    </message>
    <message>
        <source>The table is too large to read.</source>
        <translation>Le tableau est trop grand pour être lu.</translation>
    </message>
    <message>
        <source>The table is not UTF-8 text.</source>
        <translation>Le tableau n’est pas du texte UTF-8.</translation>
    </message>
    <message>
        <source>The table is empty: its first line must name the columns.</source>
        <translation>Le tableau est vide&#xa0;: sa première ligne doit nommer les colonnes.</translation>
    </message>
</context>
<context>
    <name>BatchPlanning</name>
    <message>
        <source>There is no such file.</source>
        <translation>Ce fichier n’existe pas.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>C’est un dossier.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>It is larger than a table of covers can be (%L1 MB).</source>
        <translation>Il est plus grand que ne peut l’être un tableau de couvertures (%L1 Mo).</translation>
    </message>
    <message>
        <source>It cannot be read.</source>
        <translation>Il ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Unknown column &quot;%1&quot;; the columns are %2.</source>
        <translation>Colonne inconnue «&#xa0;%1&#xa0;»&#xa0;; les colonnes sont %2.</translation>
    </message>
    <message>
        <source>The column &quot;%1&quot; is named twice.</source>
        <translation>La colonne «&#xa0;%1&#xa0;» est nommée deux fois.</translation>
    </message>
    <message>
        <source>There is no column &quot;output&quot; to name each cover&apos;s file.</source>
        <translation>Il n’y a pas de colonne «&#xa0;output&#xa0;» pour nommer le fichier de chaque couverture.</translation>
    </message>
    <message>
        <source>The row names no output file.</source>
        <translation>La ligne ne nomme aucun fichier de sortie.</translation>
    </message>
    <message>
        <source>The output &quot;%1&quot; is not inside the output folder.</source>
        <translation>La sortie «&#xa0;%1&#xa0;» n’est pas dans le dossier de sortie.</translation>
    </message>
    <message>
        <source>The output &quot;%1&quot; is a link.</source>
        <translation>La sortie «&#xa0;%1&#xa0;» est un lien.</translation>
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
        <translation>Le dossier de sortie %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The row has %L1 fields; the header names %L2.</source>
        <translation>La ligne a %L1 champs&#xa0;; l’en-tête en nomme %L2.</translation>
    </message>
    <message>
        <source>Line %L1 writes &quot;%2&quot; already.</source>
        <translation>La ligne %L1 écrit déjà «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>The output &quot;%1&quot; does not end in .png, .jpg or .pdf, and no --type was given.</source>
        <translation>La sortie «&#xa0;%1&#xa0;» ne se termine pas par .png, .jpg ou .pdf, et --type n’a pas été donné.</translation>
    </message>
</context>
<context>
    <name>BatchProgressLine</name>
    <message>
        <source>%L1 of %L2 covers</source>
        <translation>%L1 couvertures sur %L2</translation>
    </message>
    <message>
        <source>, %L1 a second, %2 left</source>
        <translation>, %L1 par seconde, %2 restantes</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <source>The photo %1 cannot be used: %2</source>
        <translation>La photo %1 ne peut pas être utilisée&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 exists already; --overwrite replaces it.</source>
        <translation>%1 existe déjà&#xa0;; --overwrite le remplace.</translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>%1 n’a pas été écrit&#xa0;: %2</translation>
    </message>
    <message>
        <source>The worker making this row stopped (status %1).</source>
        <translation>Le processus qui produisait cette ligne s’est arrêté (état %1).</translation>
    </message>
    <message>
        <source>No worker could be started for this row: %1</source>
        <translation>Aucun processus n’a pu être lancé pour cette ligne&#xa0;: %1</translation>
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
        <translation>Couleur du titre</translation>
    </message>
    <message>
        <source>Title font</source>
        <translation>Police du titre</translation>
    </message>
    <message>
        <source>Subtitle colour</source>
        <translation>Couleur du sous-titre</translation>
    </message>
    <message>
        <source>Subtitle font</source>
        <translation>Police du sous-titre</translation>
    </message>
    <message>
        <source>Header colour</source>
        <translation>Couleur de l’en-tête</translation>
    </message>
    <message>
        <source>Header font</source>
        <translation>Police de l’en-tête</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Text font</source>
        <translation>Police du texte</translation>
    </message>
    <message>
        <source>Open a photo for the cover</source>
        <translation>Ouvrir une photo pour la couverture</translation>
    </message>
    <message>
        <source>Save the cover as a one-page PDF file</source>
        <translation>Enregistrer la couverture en fichier PDF d’une page</translation>
    </message>
    <message>
        <source>Save the cover as a PNG or JPEG image at 300 ppi</source>
        <translation>Enregistrer la couverture en image PNG ou JPEG à 300 ppp</translation>
    </message>
    <message>
        <source>Print the cover on a printer of your choice</source>
        <translation>Imprimer la couverture sur l’imprimante de votre choix</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Write the cover given as the file (a cover file or a PDF that Quillbay wrote) to OUT, without a window, and exit.</source>
        <translation>Écrire la couverture donnée en fichier (un fichier de couverture ou un PDF écrit par Quillbay) dans OUT, sans fenêtre, puis quitter.</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>OUT</translation>
    </message>
    <message>
        <source>The type of output: png, jpeg, pdf, or pdf-print (a PDF with 3 mm of bleed). Without it the output&apos;s name tells: .png, .jpg, .jpeg or .pdf.</source>
        <translation>Le type de sortie&#xa0;: png, jpeg, pdf ou pdf-print (un PDF avec 3 mm de fond perdu). Sans lui, le nom de la sortie décide&#xa0;: .png, .jpg, .jpeg ou .pdf.</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TYPE</translation>
    </message>
    <message>
        <source>Replace a text of the cover: ROLE is title, subtitle, header or text. May be given for each.</source>
        <translation>Remplacer un texte de la couverture&#xa0;: ROLE vaut title, subtitle, header ou text. Peut être donné pour chacun.</translation>
    </message>
    <message>
        <source>ROLE=TEXT</source>
        <translation>ROLE=TEXT</translation>
    </message>
    <message>
        <source>Replace the photo, fitted to the page as the window fits an opened photo.</source>
        <translation>Remplacer la photo, ajustée à la page comme la fenêtre ajuste une photo ouverte.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Replace output files that exist already.</source>
        <translation>Remplacer les fichiers de sortie qui existent déjà.</translation>
    </message>
    <message>
        <source>Make one cover for each row of the table ROWS (CSV, UTF-8, a header row naming the columns output, title, subtitle, header, text and photo; photos are found relative to the table).</source>
        <translation>Créer une couverture pour chaque ligne du tableau ROWS (CSV, UTF-8, une ligne d’en-tête nommant les colonnes output, title, subtitle, header, text et photo&#xa0;; les photos sont cherchées par rapport au tableau).</translation>
    </message>
    <message>
        <source>ROWS</source>
        <translation>ROWS</translation>
    </message>
    <message>
        <source>The cover that every row of --batch starts from.</source>
        <translation>La couverture dont part chaque ligne de --batch.</translation>
    </message>
    <message>
        <source>COVER</source>
        <translation>COVER</translation>
    </message>
    <message>
        <source>The folder that --batch writes into; no row writes outside it.</source>
        <translation>Le dossier dans lequel --batch écrit&#xa0;; aucune ligne n’écrit en dehors.</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>DIR</translation>
    </message>
    <message>
        <source>The number of processes that share the rows of --batch (default: one a core).</source>
        <translation>Le nombre de processus qui se partagent les lignes de --batch (par défaut&#xa0;: un par cœur).</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>--export and --batch cannot be given together.</source>
        <translation>--export et --batch ne peuvent pas être donnés ensemble.</translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation>--%1 est donné plus d’une fois.</translation>
    </message>
    <message>
        <source>--%1 goes with --export.</source>
        <translation>--%1 va avec --export.</translation>
    </message>
    <message>
        <source>--%1 goes with --batch.</source>
        <translation>--%1 va avec --batch.</translation>
    </message>
    <message>
        <source>--%1 goes with --export or --batch.</source>
        <translation>--%1 va avec --export ou --batch.</translation>
    </message>
    <message>
        <source>Unknown type &quot;%1&quot;; the types are png, jpeg, pdf and pdf-print.</source>
        <translation>Type inconnu «&#xa0;%1&#xa0;»&#xa0;; les types sont png, jpeg, pdf et pdf-print.</translation>
    </message>
    <message>
        <source>--export needs the cover to write out.</source>
        <translation>--export a besoin de la couverture à écrire.</translation>
    </message>
    <message>
        <source>Only one cover can be written out at a time; &quot;%1&quot; is one too many.</source>
        <translation>Une seule couverture peut être écrite à la fois&#xa0;; «&#xa0;%1&#xa0;» est de trop.</translation>
    </message>
    <message>
        <source>The type of &quot;%1&quot; is not told by its name; name it .png, .jpg or .pdf, or give --type.</source>
        <translation>Le nom de «&#xa0;%1&#xa0;» n’en dit pas le type&#xa0;; nommez-le .png, .jpg ou .pdf, ou donnez --type.</translation>
    </message>
    <message>
        <source>--set takes ROLE=TEXT, ROLE being title, subtitle, header or text, not &quot;%1&quot;.</source>
        <translation>--set attend ROLE=TEXT, ROLE valant title, subtitle, header ou text, et non «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--batch takes no file of its own; &quot;%1&quot; is one too many.</source>
        <translation>--batch ne prend pas de fichier à lui&#xa0;; «&#xa0;%1&#xa0;» est de trop.</translation>
    </message>
    <message>
        <source>--batch needs --template and --out-dir.</source>
        <translation>--batch a besoin de --template et de --out-dir.</translation>
    </message>
    <message>
        <source>--jobs takes a number from 1 to %1, not &quot;%2&quot;.</source>
        <translation>--jobs attend un nombre de 1 à %1, et non «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Only one file can be opened; &quot;%1&quot; is one too many.</source>
        <translation>Un seul fichier peut être ouvert&#xa0;; «&#xa0;%1&#xa0;» est de trop.</translation>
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
        <translation>Code de sortie&#xa0;:
  0  succès
  1  une erreur d’utilisation
  2  une entrée est refusée (une couverture, une photo, un tableau ou un texte)
  3  une sortie ne peut pas être écrite
  4  certaines lignes de --batch ont échoué&#xa0;; les autres ont été écrites
  130  interrompu&#xa0;; aucun fichier n’est laissé à moitié écrit
</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot; for more information.</source>
        <translation>Essayez «&#xa0;%1 --help&#xa0;» pour en savoir plus.</translation>
    </message>
</context>
<context>
    <name>CoverExport</name>
    <message>
        <source>A folder of that name is in the way.</source>
        <translation>Un dossier de ce nom est déjà là.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Le dossier n’existe pas.</translation>
    </message>
    <message>
        <source>The name has no suffix, such as .png or .jpg, that names an image format.</source>
        <translation>Le nom n’a pas d’extension, comme .png ou .jpg, qui désigne un format d’image.</translation>
    </message>
    <message>
        <source>Quillbay cannot write images of the type &quot;.%1&quot;; use .png or .jpg.</source>
        <translation>Quillbay ne sait pas écrire d’images de type «&#xa0;.%1&#xa0;»&#xa0;; utilisez .png ou .jpg.</translation>
    </message>
</context>
<context>
    <name>CoverFiles</name>
    <message>
        <source>It is not a Quillbay cover file.</source>
        <translation>Ce n’est pas un fichier de couverture Quillbay.</translation>
    </message>
    <message>
        <source>It is a ZIP archive, but not a Quillbay cover: it does not start with the cover&apos;s file type.</source>
        <translation>C’est une archive ZIP, mais pas une couverture Quillbay&#xa0;: elle ne commence pas par le type de fichier des couvertures.</translation>
    </message>
    <message>
        <source>It is a document of the type “%1”, not a Quillbay cover.</source>
        <translation>C’est un document de type «&#xa0;%1&#xa0;», pas une couverture Quillbay.</translation>
    </message>
    <message>
        <source>compression method %1</source>
        <translation>méthode de compression %1</translation>
    </message>
    <message>
        <source>It is %1 MB, more than a cover file can be (at most %2 MB).</source>
        <translation>Il fait %L1 Mo, plus qu’un fichier de couverture ne peut faire (%L2 Mo au plus).</translation>
    </message>
    <message>
        <source>The file is damaged or incomplete (%1).</source>
        <translation>Le fichier est endommagé ou incomplet (%1).</translation>
    </message>
    <message>
        <source>The file is incomplete: its table of contents is missing.</source>
        <translation>Le fichier est incomplet&#xa0;: sa table des matières manque.</translation>
    </message>
    <message>
        <source>Its entry “%1” declares %2 MB of packed data, more than the whole file of %3 MB: the file is damaged.</source>
        <translation>Son entrée «&#xa0;%1&#xa0;» déclare %L2 Mo de données compressées, plus que le fichier entier de %L3 Mo&#xa0;: le fichier est endommagé.</translation>
    </message>
    <message>
        <source>its entries overlap its table of contents</source>
        <translation>ses entrées chevauchent sa table des matières</translation>
    </message>
    <message>
        <source>It holds two entries of the same name, which a cover never does.</source>
        <translation>Il contient deux entrées du même nom, ce que ne fait jamais une couverture.</translation>
    </message>
    <message>
        <source>Its %1 is encrypted, which a cover never is.</source>
        <translation>Dans le fichier, %1 est chiffrée, ce qui n’arrive jamais dans une couverture.</translation>
    </message>
    <message>
        <source>Its %1 would unpack to %2 MB, more than a cover holds (at most %3 MB); it was not unpacked.</source>
        <translation>Une fois décompressée, %1 ferait %L2 Mo, plus que ne contient une couverture (%L3 Mo au plus)&#xa0;; elle n’a pas été décompressée.</translation>
    </message>
    <message>
        <source>Its %1 ends before its declared size: the file is incomplete.</source>
        <translation>Dans le fichier, %1 se termine avant sa taille déclarée&#xa0;: le fichier est incomplet.</translation>
    </message>
    <message>
        <source>Its %1 unpacks to more than its declared size; it was refused.</source>
        <translation>Une fois décompressée, %1 dépasse sa taille déclarée&#xa0;; le fichier a été refusé.</translation>
    </message>
    <message>
        <source>The photo&apos;s file of %1 MB is larger than a cover can hold (at most %2 MB).</source>
        <translation>Le fichier de la photo, de %L1 Mo, dépasse ce qu’une couverture peut contenir (%L2 Mo au plus).</translation>
    </message>
    <message>
        <source>It cannot be created: %1.</source>
        <translation>Impossible de le créer&#xa0;: %1.</translation>
    </message>
    <message>
        <source>It could not be written: %1.</source>
        <translation>Impossible de l’écrire&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>It is the start of a Quillbay cover file, cut off after %1 bytes: the file is incomplete.</source>
        <translation>C’est le début d’un fichier de couverture Quillbay, coupé après %L1 octets&#xa0;: le fichier est incomplet.</translation>
    </message>
    <message>
        <source>It holds %1 entries; a cover holds at most %2.</source>
        <translation>Il contient %L1 entrées&#xa0;; une couverture en contient %L2 au plus.</translation>
    </message>
    <message>
        <source>It holds an entry named “%1”, a name that points outside its folder; a cover never has one.</source>
        <translation>Il contient une entrée nommée «&#xa0;%1&#xa0;», un nom qui pointe hors de son dossier&#xa0;; une couverture n’en a jamais.</translation>
    </message>
    <message>
        <source>Its entry “%1” is packed with %2, which no cover is written with; it was not unpacked.</source>
        <translation>Son entrée «&#xa0;%1&#xa0;» est compressée avec %2, que n’utilise aucune couverture&#xa0;; elle n’a pas été décompressée.</translation>
    </message>
    <message>
        <source>its table of contents does not start with the file type</source>
        <translation>sa table des matières ne commence pas par le type de fichier</translation>
    </message>
    <message>
        <source>It holds no description of a cover.</source>
        <translation>Il ne contient aucune description de couverture.</translation>
    </message>
    <message>
        <source>description</source>
        <translation>la description</translation>
    </message>
    <message>
        <source>Its description names the entry “%1” as its photo, which holds no photo in any cover.</source>
        <translation>Sa description désigne l’entrée «&#xa0;%1&#xa0;» comme sa photo, alors que cette entrée ne contient de photo dans aucune couverture.</translation>
    </message>
    <message>
        <source>photo</source>
        <translation>la photo</translation>
    </message>
    <message>
        <source>Its photo “%1” is missing from the file.</source>
        <translation>Sa photo «&#xa0;%1&#xa0;» manque dans le fichier.</translation>
    </message>
    <message>
        <source>Its photo “%1” is empty: the entry holds no bytes.</source>
        <translation>Sa photo «&#xa0;%1&#xa0;» est vide&#xa0;: l’entrée ne contient aucun octet.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n’existe pas.</translation>
    </message>
    <message>
        <source>It is a folder, not a cover file.</source>
        <translation>C’est un dossier, pas un fichier de couverture.</translation>
    </message>
    <message>
        <source>It is not a regular file but a device, a pipe or a socket.</source>
        <translation>Ce n’est pas un fichier ordinaire mais un périphérique, un tube ou une socket.</translation>
    </message>
    <message>
        <source>It cannot be read.</source>
        <translation>Impossible de le lire.</translation>
    </message>
    <message>
        <source>the title</source>
        <translation>«&#xa0;Titre&#xa0;»</translation>
    </message>
    <message>
        <source>the subtitle</source>
        <translation>«&#xa0;Sous-titre&#xa0;»</translation>
    </message>
    <message>
        <source>the header</source>
        <translation>«&#xa0;En-tête&#xa0;»</translation>
    </message>
    <message>
        <source>the body text</source>
        <translation>«&#xa0;Texte&#xa0;»</translation>
    </message>
    <message>
        <source>Its description is damaged: %1 is not %2.</source>
        <translation>Sa description est endommagée&#xa0;: %1 n’est pas %2.</translation>
    </message>
    <message>
        <source>a group of values</source>
        <translation>un groupe de valeurs</translation>
    </message>
    <message>
        <source>text</source>
        <translation>du texte</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>un nombre</translation>
    </message>
    <message>
        <source>Its description is damaged: %1 is %2, not a whole number from %3 to %4.</source>
        <translation>Sa description est endommagée&#xa0;: %1 vaut %2, et non un nombre entier de %L3 à %L4.</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>vrai ou faux</translation>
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
        <translation>la couleur de %1</translation>
    </message>
    <message>
        <source>the font of %1</source>
        <translation>la police de %1</translation>
    </message>
    <message>
        <source>Its description is damaged: the font size of %1 is %2 points.</source>
        <translation>Sa description est endommagée&#xa0;: la taille de police de %1 est de %L2 points.</translation>
    </message>
    <message>
        <source>the font size of %1</source>
        <translation>la taille de police de %1</translation>
    </message>
    <message>
        <source>the font weight of %1</source>
        <translation>la graisse de police de %1</translation>
    </message>
    <message>
        <source>the letter spacing of %1</source>
        <translation>l’interlettrage de %1</translation>
    </message>
    <message>
        <source>the word spacing of %1</source>
        <translation>l’espacement des mots de %1</translation>
    </message>
    <message>
        <source>The position of %1 (%2, %3) lies too far from the page; Quillbay takes positions of up to %4 units from it.</source>
        <translation>Position (%L2&#xa0;; %L3) hors limites&#xa0;: %1 se trouve trop loin de la page&#xa0;; Quillbay accepte des positions jusqu’à %L4 unités de celle-ci.</translation>
    </message>
    <message>
        <source>The font name of %1 is longer than any font&apos;s.</source>
        <translation>Le nom de police de %1 est plus long que celui de toute police.</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%L1 points</translation>
    </message>
    <message>
        <source>%1 pixels</source>
        <translation>%L1 pixels</translation>
    </message>
    <message>
        <source>The font of %1 is %2 large; Quillbay lays out fonts of up to %3.</source>
        <translation>La police de %1 mesure %2&#xa0;; Quillbay met en page des polices jusqu’à %3.</translation>
    </message>
    <message>
        <source>The spacing of the font of %1 is larger than Quillbay lays out (at most %2).</source>
        <translation>L’espacement de la police de %1 dépasse ce que Quillbay met en page (%L2 au plus).</translation>
    </message>
    <message>
        <source>%1 has %2 characters; a cover text may have at most %3.</source>
        <translation>%1 compte %L2 caractères&#xa0;; un texte de couverture en compte %L3 au plus.</translation>
    </message>
    <message>
        <source>the title block</source>
        <translation>le bloc du titre</translation>
    </message>
    <message>
        <source>the header block</source>
        <translation>le bloc de l’en-tête</translation>
    </message>
    <message>
        <source>the photo</source>
        <translation>la photo</translation>
    </message>
    <message>
        <source>The photo&apos;s scale of %1 is not one Quillbay can show (from %2 to %3).</source>
        <translation>L’échelle de la photo, %L1, n’est pas une échelle que Quillbay peut afficher (de %L2 à %L3).</translation>
    </message>
    <message>
        <source>The photo&apos;s rotation of %1 degrees is not one Quillbay can show.</source>
        <translation>Une rotation de la photo de %L1 degrés n’est pas une rotation que Quillbay peut afficher.</translation>
    </message>
    <message>
        <source>Its description is damaged (%1).</source>
        <translation>Sa description est endommagée (%1).</translation>
    </message>
    <message>
        <source>Its description is damaged: it holds no cover.</source>
        <translation>Sa description est endommagée&#xa0;: elle ne contient aucune couverture.</translation>
    </message>
    <message>
        <source>the format version</source>
        <translation>la version du format</translation>
    </message>
    <message>
        <source>Its format version “%1” is not one Quillbay knows.</source>
        <translation>Quillbay ne connaît pas sa version de format «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>It was saved in cover format %1 by a newer Quillbay; this Quillbay reads format %2.x and older. Update Quillbay to open it.</source>
        <translation>Il a été enregistré au format de couverture %1 par un Quillbay plus récent&#xa0;; ce Quillbay lit le format %2.x et les plus anciens. Mettez Quillbay à jour pour l’ouvrir.</translation>
    </message>
    <message>
        <source>the list of texts</source>
        <translation>la liste des textes</translation>
    </message>
    <message>
        <source>the block positions</source>
        <translation>la liste des positions des blocs</translation>
    </message>
    <message>
        <source>the position of the title block</source>
        <translation>la position du bloc du titre</translation>
    </message>
    <message>
        <source>the position of the header block</source>
        <translation>la position du bloc de l’en-tête</translation>
    </message>
    <message>
        <source>the position of the photo</source>
        <translation>la position de la photo</translation>
    </message>
    <message>
        <source>the photo&apos;s scale</source>
        <translation>l’échelle de la photo</translation>
    </message>
    <message>
        <source>the photo&apos;s rotation</source>
        <translation>la rotation de la photo</translation>
    </message>
    <message>
        <source>the name of the photo</source>
        <translation>le nom de la photo</translation>
    </message>
    <message>
        <source>its %1 is stored with two different sizes</source>
        <translation>%1 est enregistrée avec deux tailles différentes</translation>
    </message>
    <message>
        <source>its %1 could not be found where the archive places it</source>
        <translation>%1 est introuvable à l’endroit indiqué par l’archive</translation>
    </message>
    <message>
        <source>the CRC of its %1 does not match</source>
        <translation>la somme de contrôle (CRC) ne correspond pas pour %1</translation>
    </message>
    <message>
        <source>the photo&apos;s zoom</source>
        <translation>le zoom de la photo</translation>
    </message>
    <message>
        <source>the photo&apos;s turn</source>
        <translation>la rotation de la photo</translation>
    </message>
    <message>
        <source>The photo&apos;s turn of %1 degrees is not a quarter turn.</source>
        <translation>La rotation de la photo de %1 degrés n’est pas un quart de tour.</translation>
    </message>
    <message>
        <source>whether the photo is mirrored</source>
        <translation>si la photo est en miroir</translation>
    </message>
    <message>
        <source>The photo&apos;s zoom of %1 is not one Quillbay can show (from 1 to %2 times the fit).</source>
        <translation>Le zoom de la photo de %1 n’est pas un zoom que Quillbay peut afficher (de 1 à %2 fois l’ajustement).</translation>
    </message>
    <message>
        <source>The photo&apos;s turn of %1 quarters is not one Quillbay can show.</source>
        <translation>La rotation de la photo de %1 quarts de tour n’est pas une rotation que Quillbay peut afficher.</translation>
    </message>
</context>
<context>
    <name>CoverKeeper</name>
    <message>
        <source>Quillbay keeps the cover as you work, to offer it back after a crash. Editing goes on as usual; it tries again with each change. Save the cover to keep it safe.</source>
        <translation>Quillbay conserve la couverture pendant que vous travaillez, pour vous la proposer de nouveau après un plantage. Vous pouvez continuer à la modifier&#xa0;; une nouvelle tentative a lieu à chaque changement. Enregistrez la couverture pour la mettre en sûreté.</translation>
    </message>
    <message>
        <source>This cover is not being kept for recovery</source>
        <translation>Cette couverture n’est pas conservée pour la récupération</translation>
    </message>
</context>
<context>
    <name>CoverMaking</name>
    <message>
        <source>title</source>
        <translation>titre</translation>
    </message>
    <message>
        <source>subtitle</source>
        <translation>sous-titre</translation>
    </message>
    <message>
        <source>header</source>
        <translation>en-tête</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texte</translation>
    </message>
    <message>
        <source>The %1 has %L2 characters; a cover holds at most %L3.</source>
        <translation>Le champ «&#xa0;%1&#xa0;» compte %L2 caractères&#xa0;; une couverture en contient au plus %L3.</translation>
    </message>
    <message>
        <source>No type of output was chosen.</source>
        <translation>Aucun type de sortie n’a été choisi.</translation>
    </message>
</context>
<context>
    <name>CoverPdfOutput</name>
    <message>
        <source>The page was not drawn.</source>
        <translation>La page n’a pas été dessinée.</translation>
    </message>
    <message>
        <source>The photo was not drawn.</source>
        <translation>La photo n’a pas été dessinée.</translation>
    </message>
    <message>
        <source>The PDF could not be put together: %1</source>
        <translation>Impossible d’assembler le PDF&#xa0;: %1</translation>
    </message>
    <message>
        <source>The PDF could not be put together.</source>
        <translation>Impossible d’assembler le PDF.</translation>
    </message>
</context>
<context>
    <name>CoverReading</name>
    <message>
        <source>Opening the cover</source>
        <translation>Ouverture de la couverture</translation>
    </message>
    <message>
        <source>Opening the cover &quot;%1&quot;...</source>
        <translation>Ouverture de la couverture «&#xa0;%1&#xa0;»…</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Note: %1 was changed after Quillbay wrote it; the cover inside is used as Quillbay saved it.</source>
        <translation>Remarque&#xa0;: %1 a été modifié après son écriture par Quillbay&#xa0;; la couverture qu’il contient est utilisée telle que Quillbay l’a enregistrée.</translation>
    </message>
    <message>
        <source>Note: Quillbay did not write %1; the Quillbay cover it holds is used.</source>
        <translation>Remarque&#xa0;: Quillbay n’a pas écrit %1&#xa0;; la couverture Quillbay qu’il contient est utilisée.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 exists already; --overwrite replaces it.</source>
        <translation>%1 existe déjà&#xa0;; --overwrite le remplace.</translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>%1 n’a pas été écrit&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>FilesModule</name>
    <message>
        <source>It belongs to another version of Quillbay.</source>
        <translation>Elle appartient à une autre version de Quillbay.</translation>
    </message>
    <message>
        <source>Quillbay&apos;s file library &quot;%1&quot; could not be loaded. %2</source>
        <translation>Impossible de charger la bibliothèque de fichiers «&#xa0;%1&#xa0;» de Quillbay. %2</translation>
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
        <translation>En-tête&#xa0;:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texte&#xa0;:</translation>
    </message>
    <message>
        <source>Subtitle:</source>
        <translation>Sous-titre&#xa0;:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titre&#xa0;:</translation>
    </message>
    <message>
        <source>Add image...</source>
        <translation>Ajouter une image…</translation>
    </message>
    <message>
        <source>Save PDF...</source>
        <translation>Enregistrer en PDF…</translation>
    </message>
    <message>
        <source>Save image...</source>
        <translation>Enregistrer l’image…</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Copyright © &lt;a href=&quot;https://tessaron.example&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;tessaron.example&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Copyright © &lt;a href=&quot;https://tessaron.example&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;tessaron.example&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Simple tool for building magazine covers.&lt;br&gt;
Just drag photo, write few words&lt;br&gt; and cover is ready!</source>
        <translation>Un outil simple pour créer des couvertures de magazine.&lt;br&gt;
Faites glisser une photo, écrivez quelques mots&lt;br&gt; et la couverture est prête&#xa0;!</translation>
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
        <translation>Aperçu de la couverture</translation>
    </message>
    <message>
        <source>The cover as it prints. Drag the photo or a text block with the mouse; the arrow keys nudge the photo and Delete removes it.</source>
        <translation>La couverture telle qu’elle s’imprime. Faites glisser la photo ou un bloc de texte avec la souris&#xa0;; les flèches déplacent la photo pas à pas et Suppr la retire.</translation>
    </message>
    <message>
        <source>%1 Print...</source>
        <translation>%1 Imprimer…</translation>
    </message>
    <message>
        <source>%1 Add Picture...</source>
        <translation>%1 Ajouter une image…</translation>
    </message>
    <message>
        <source>%1 Save PDF...</source>
        <translation>%1 Enregistrer en PDF…</translation>
    </message>
    <message>
        <source>%1 Save image...</source>
        <translation>%1 Enregistrer l’image…</translation>
    </message>
    <message>
        <source>%1 Undo</source>
        <translation>%1 Annuler</translation>
    </message>
    <message>
        <source>%1 Redo</source>
        <translation>%1 Rétablir</translation>
    </message>
    <message>
        <source>%1 Open Cover...</source>
        <translation>%1 Ouvrir une couverture…</translation>
    </message>
    <message>
        <source>%1 Save Cover</source>
        <translation>%1 Enregistrer la couverture</translation>
    </message>
    <message>
        <source>%1 Save Cover As...</source>
        <translation>%1 Enregistrer la couverture sous…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>%1 Paste Photo</source>
        <translation>%1 Coller la photo</translation>
    </message>
    <message>
        <source>%1 Remove Photo</source>
        <translation>%1 Retirer la photo</translation>
    </message>
    <message>
        <source>Nudge Photo</source>
        <translation>Décaler la photo</translation>
    </message>
    <message>
        <source>Pasted image</source>
        <translation>Image collée</translation>
    </message>
    <message>
        <source>Quillbay covers (*.%1);;All Files (*.*)</source>
        <translation>Couvertures Quillbay (*.%1);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Quillbay covers (*.%1 *.pdf);;All Files (*.*)</source>
        <translation>Couvertures Quillbay (*.%1 *.pdf);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Couverture</translation>
    </message>
    <message>
        <source>Open Cover</source>
        <translation>Ouvrir une couverture</translation>
    </message>
    <message>
        <source>Cover opened from a changed PDF</source>
        <translation>Couverture ouverte depuis un PDF modifié</translation>
    </message>
    <message>
        <source>Cover not opened</source>
        <translation>Couverture non ouverte</translation>
    </message>
    <message>
        <source>The cover &quot;%1&quot; could not be opened.

%2</source>
        <translation>Impossible d’ouvrir la couverture «&#xa0;%1&#xa0;».

%2</translation>
    </message>
    <message>
        <source>Save Cover</source>
        <translation>Enregistrer la couverture</translation>
    </message>
    <message>
        <source>Cover not saved</source>
        <translation>Couverture non enregistrée</translation>
    </message>
    <message>
        <source>The cover could not be saved as &quot;%1&quot;.

%2</source>
        <translation>Impossible d’enregistrer la couverture sous «&#xa0;%1&#xa0;».

%2</translation>
    </message>
    <message>
        <source>Do you want to save the changes to this cover?</source>
        <translation>Voulez-vous enregistrer les modifications de cette couverture&#xa0;?</translation>
    </message>
    <message>
        <source>Do you want to save the changes to &quot;%1&quot;?</source>
        <translation>Voulez-vous enregistrer les modifications de «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>Your changes are lost if you don&apos;t save them.</source>
        <translation>Vos modifications seront perdues si vous ne les enregistrez pas.</translation>
    </message>
    <message>
        <source>Saving the cover</source>
        <translation>Enregistrement de la couverture</translation>
    </message>
    <message>
        <source>Saving &quot;%1&quot;...</source>
        <translation>Enregistrement de «&#xa0;%1&#xa0;»…</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>Save to image</source>
        <translation>Enregistrer en image</translation>
    </message>
    <message>
        <source>PNG (*.png);;JPEG (*.jpeg *.jpg);;All files (*.*)</source>
        <translation>PNG (*.png);;JPEG (*.jpeg *.jpg);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Title Color</source>
        <translation>Couleur du titre</translation>
    </message>
    <message>
        <source>Title Colour</source>
        <translation>Couleur du titre</translation>
    </message>
    <message>
        <source>Subtitle Color</source>
        <translation>Couleur du sous-titre</translation>
    </message>
    <message>
        <source>Subtitle Colour</source>
        <translation>Couleur du sous-titre</translation>
    </message>
    <message>
        <source>Header Color</source>
        <translation>Couleur de l’en-tête</translation>
    </message>
    <message>
        <source>Header Colour</source>
        <translation>Couleur de l’en-tête</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Text Colour</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Title Font</source>
        <translation>Police du titre</translation>
    </message>
    <message>
        <source>Subtitle Font</source>
        <translation>Police du sous-titre</translation>
    </message>
    <message>
        <source>Header Font</source>
        <translation>Police de l’en-tête</translation>
    </message>
    <message>
        <source>Text Font</source>
        <translation>Police du texte</translation>
    </message>
    <message>
        <source>Open Photo</source>
        <translation>Ouvrir une photo</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.png *.tif *.tiff *.bmp);;All Files (*.*)</source>
        <translation>Images (*.jpg *.jpeg *.png *.tif *.tiff *.bmp);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Photo not opened</source>
        <translation>Photo non ouverte</translation>
    </message>
    <message>
        <source>The photo &quot;%1&quot; could not be opened.

%2

The cover keeps its current photo.</source>
        <translation>Impossible d’ouvrir la photo «&#xa0;%1&#xa0;».

%2

La couverture garde sa photo actuelle.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed after Quillbay wrote it. The cover inside has been opened as Quillbay saved it, without those changes.</source>
        <translation>«&#xa0;%1&#xa0;» a été modifié après son écriture par Quillbay. La couverture qu’il contient a été ouverte telle que Quillbay l’a enregistrée, sans ces modifications.</translation>
    </message>
    <message>
        <source>Cover opened from another program&apos;s PDF</source>
        <translation>Couverture ouverte depuis le PDF d’un autre programme</translation>
    </message>
    <message>
        <source>Quillbay did not write &quot;%1&quot;, but the PDF holds a Quillbay cover. That cover has been opened; whatever else the PDF shows is not part of it.</source>
        <translation>Quillbay n’a pas écrit «&#xa0;%1&#xa0;», mais le PDF contient une couverture Quillbay. Cette couverture a été ouverte&#xa0;; tout ce que le PDF montre d’autre n’en fait pas partie.</translation>
    </message>
    <message>
        <source>PDF for print, 3 mm bleed; prints, does not open again as a cover (*.pdf)</source>
        <translation>PDF pour l’impression, fond perdu de 3 mm&#xa0;; s’imprime, mais ne se rouvre pas comme couverture (*.pdf)</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>top</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>right</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>%1 Zoom In</source>
        <translation>%1 Zoom avant</translation>
    </message>
    <message>
        <source>%1 Zoom Out</source>
        <translation>%1 Zoom arrière</translation>
    </message>
    <message>
        <source>%1 Fit to Page</source>
        <translation>%1 Ajuster à la page</translation>
    </message>
    <message>
        <source>%1 Rotate Left</source>
        <translation>%1 Rotation à gauche</translation>
    </message>
    <message>
        <source>%1 Rotate Right</source>
        <translation>%1 Rotation à droite</translation>
    </message>
    <message>
        <source>%1 Flip Horizontal</source>
        <translation>%1 Miroir horizontal</translation>
    </message>
    <message>
        <source>%1 Fill Bleed</source>
        <translation>%1 Remplir le fond perdu</translation>
    </message>
    <message>
        <source>Photo short of the bleed</source>
        <translation>Photo trop courte pour le fond perdu</translation>
    </message>
    <message>
        <source>The photo reaches the %1 edge of the page but not the 3 mm of bleed beyond it, so a strip of white may show there once the print is cut.</source>
        <translation>La photo atteint le bord de la page (%1) mais pas les 3 mm de fond perdu au-delà&#xa0;; une bande blanche peut y apparaître une fois l’impression coupée.</translation>
    </message>
    <message>
        <source>Fill Bleed</source>
        <translation>Remplir le fond perdu</translation>
    </message>
    <message>
        <source>Save Anyway</source>
        <translation>Enregistrer quand même</translation>
    </message>
</context>
<context>
    <name>PdfCover</name>
    <message>
        <source>Its cover is named, but no file is attached under that name.</source>
        <translation>Sa couverture est nommée, mais aucun fichier n’est joint sous ce nom.</translation>
    </message>
    <message>
        <source>Its list of attached files is nested more than %1 levels deep.</source>
        <translation>Sa liste de fichiers joints est imbriquée sur plus de %L1 niveaux.</translation>
    </message>
    <message>
        <source>It has more than %1 attached files; a PDF that Quillbay wrote has one.</source>
        <translation>Il a plus de %L1 fichiers joints&#xa0;; un PDF écrit par Quillbay en a un.</translation>
    </message>
    <message>
        <source>It has more than %1 associated files; a PDF that Quillbay wrote has one.</source>
        <translation>Il a plus de %L1 fichiers associés&#xa0;; un PDF écrit par Quillbay en a un.</translation>
    </message>
    <message>
        <source>It holds no Quillbay cover: it is a PDF that Quillbay did not write, or one that lost its attached cover.</source>
        <translation>Il ne contient aucune couverture Quillbay&#xa0;: c’est un PDF que Quillbay n’a pas écrit, ou qui a perdu sa couverture jointe.</translation>
    </message>
    <message>
        <source>It holds two different covers named “%1”; Quillbay cannot tell which one is the cover of this page.</source>
        <translation>Il contient deux couvertures différentes nommées «&#xa0;%1&#xa0;»&#xa0;; Quillbay ne peut pas savoir laquelle est la couverture de cette page.</translation>
    </message>
    <message>
        <source>Its list of attached files and its list of associated files name different covers; Quillbay cannot tell which one is the cover of this page.</source>
        <translation>Sa liste de fichiers joints et sa liste de fichiers associés désignent des couvertures différentes&#xa0;; Quillbay ne peut pas savoir laquelle est la couverture de cette page.</translation>
    </message>
    <message>
        <source>Its cover is stored in a way that a PDF from Quillbay never uses; it was not unpacked.</source>
        <translation>Sa couverture est enregistrée d’une façon que n’utilise jamais un PDF de Quillbay&#xa0;; elle n’a pas été décompressée.</translation>
    </message>
    <message>
        <source>Its cover would unpack to more than a cover file can be (at most %1 MB); it was not unpacked.</source>
        <translation>Une fois décompressée, sa couverture dépasserait ce que peut faire un fichier de couverture (%L1 Mo au plus)&#xa0;; elle n’a pas été décompressée.</translation>
    </message>
    <message>
        <source>Its cover is damaged and cannot be unpacked.</source>
        <translation>Sa couverture est endommagée et ne peut pas être décompressée.</translation>
    </message>
    <message>
        <source>Its cover&apos;s photo is on its page, but the cover names the page&apos;s image in a way that a PDF from Quillbay never does.</source>
        <translation>La photo de sa couverture est sur sa page, mais la couverture désigne l’image de la page d’une façon que n’emploie jamais un PDF de Quillbay.</translation>
    </message>
    <message>
        <source>The photo on its page is no longer the photo that its cover was saved with: the PDF was changed after Quillbay wrote it, and the cover cannot be opened with its photo.</source>
        <translation>La photo de sa page n’est plus celle avec laquelle sa couverture a été enregistrée&#xa0;: le PDF a été modifié après son écriture par Quillbay, et la couverture ne peut pas s’ouvrir avec sa photo.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>It is %1 MB, more than a PDF of a cover can be (at most %2 MB).</source>
        <translation>Il fait %L1 Mo, plus que ne peut faire le PDF d’une couverture (%L2 Mo au plus).</translation>
    </message>
    <message>
        <source>It is not a PDF file.</source>
        <translation>Ce n’est pas un fichier PDF.</translation>
    </message>
    <message>
        <source>It has more than %1 objects; a PDF that Quillbay wrote has a few dozen.</source>
        <translation>Il a plus de %L1 objets&#xa0;; un PDF écrit par Quillbay en a quelques dizaines.</translation>
    </message>
    <message>
        <source>Its cover inside is not a cover Quillbay can open. %1</source>
        <translation>La couverture qu’il contient n’est pas une couverture que Quillbay peut ouvrir. %1</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n’existe pas.</translation>
    </message>
    <message>
        <source>It is a folder, not a PDF file.</source>
        <translation>C’est un dossier, pas un fichier PDF.</translation>
    </message>
    <message>
        <source>It is not a regular file but a device, a pipe or a socket.</source>
        <translation>Ce n’est pas un fichier ordinaire mais un périphérique, un tube ou une socket.</translation>
    </message>
    <message>
        <source>It cannot be read.</source>
        <translation>Impossible de le lire.</translation>
    </message>
    <message>
        <source>Its cover is attached, but the attachment is damaged: the PDF does not hold it where it says it does, so it cannot be read.</source>
        <translation>Sa couverture est jointe, mais la pièce jointe est endommagée&#xa0;: le PDF ne la contient pas là où il l’indique, elle ne peut donc pas être lue.</translation>
    </message>
    <message>
        <source>It is encrypted: it is locked with a password, and Quillbay cannot open an encrypted PDF.</source>
        <translation>Il est chiffré&#xa0;: il est protégé par un mot de passe, et Quillbay ne peut pas ouvrir un PDF chiffré.</translation>
    </message>
    <message>
        <source>It is cut short: the end of the PDF is missing, as when a download or a copy stops early. Quillbay cannot find the cover in it.</source>
        <translation>Il est tronqué&#xa0;: la fin du PDF manque, comme lorsqu’un téléchargement ou une copie s’interrompt trop tôt. Quillbay ne peut pas y trouver la couverture.</translation>
    </message>
    <message>
        <source>It is damaged: the PDF&apos;s inner structure is broken, so Quillbay cannot find its way to the cover in it.</source>
        <translation>Il est endommagé&#xa0;: la structure interne du PDF est cassée, Quillbay ne peut donc pas y retrouver la couverture.</translation>
    </message>
    <message>
        <source>It is encrypted, and Quillbay cannot open an encrypted PDF; a PDF that Quillbay wrote never is.</source>
        <translation>Il est chiffré, et Quillbay ne peut pas ouvrir un PDF chiffré&#xa0;; un PDF écrit par Quillbay ne l’est jamais.</translation>
    </message>
    <message>
        <source>It is a PDF for print, which Quillbay writes without its cover: it prints, but does not open as a cover. Open the cover file or the PDF saved as &quot;PDF&quot; instead.</source>
        <translation>C’est un PDF pour l’impression, que Quillbay écrit sans sa couverture&#xa0;: il s’imprime, mais ne s’ouvre pas comme couverture. Ouvrez plutôt le fichier de couverture ou le PDF enregistré en «&#xa0;PDF&#xa0;».</translation>
    </message>
</context>
<context>
    <name>PdfDescriptionText</name>
    <message>
        <source>Untitled cover</source>
        <translation>Couverture sans titre</translation>
    </message>
</context>
<context>
    <name>PhotoLoader</name>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n’existe pas.</translation>
    </message>
    <message>
        <source>It is a folder, not an image file.</source>
        <translation>C’est un dossier, pas un fichier image.</translation>
    </message>
    <message>
        <source>It is not a regular file but a device, a pipe or a socket.</source>
        <translation>Ce n’est pas un fichier ordinaire mais un périphérique, un tube ou une socket.</translation>
    </message>
    <message>
        <source>The file is larger than %1 GB, more than any photo Quillbay opens.</source>
        <translation>Le fichier dépasse %L1 Go, plus que toute photo que Quillbay ouvre.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Impossible de lire le fichier.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>It is not an image in a format that Quillbay can read.</source>
        <translation>Ce n’est pas une image dans un format que Quillbay sait lire.</translation>
    </message>
    <message>
        <source>Its %1 × %2 pixels are more than Quillbay can hold in memory (at most %3 megapixels).</source>
        <translation>Ses %L1 × %L2 pixels dépassent ce que Quillbay peut garder en mémoire (%L3 mégapixels au plus).</translation>
    </message>
    <message>
        <source>Its %1 × %2 pixels would take %3 MB of memory, from a file of %4 KB; a camera photo of that size comes in a much larger file. It was not decoded.</source>
        <translation>Ses %L1 × %L2 pixels occuperaient %L3 Mo de mémoire, à partir d’un fichier de %L4 Ko&#xa0;; une photo d’appareil de cette taille tient dans un fichier bien plus gros. Elle n’a pas été décodée.</translation>
    </message>
    <message>
        <source>The image data is incomplete: the file ends too early.</source>
        <translation>Les données de l’image sont incomplètes&#xa0;: le fichier se termine trop tôt.</translation>
    </message>
    <message>
        <source>The image data is damaged or incomplete (%1).</source>
        <translation>Les données de l’image sont endommagées ou incomplètes (%1).</translation>
    </message>
    <message>
        <source>It is an icon file, not a photo; Quillbay does not open icons.</source>
        <translation>C’est un fichier d’icône, pas une photo&#xa0;; Quillbay n’ouvre pas les icônes.</translation>
    </message>
</context>
<context>
    <name>PhotoLoading</name>
    <message>
        <source>Opening the photo</source>
        <translation>Ouverture de la photo</translation>
    </message>
    <message>
        <source>Opening the photo &quot;%1&quot;...</source>
        <translation>Ouverture de la photo «&#xa0;%1&#xa0;»…</translation>
    </message>
</context>
<context>
    <name>PreflightChecks</name>
    <message>
        <source>Photo prints at %1 ppi and may look soft</source>
        <translation>La photo s’imprime à %L1 ppp et peut sembler floue</translation>
    </message>
    <message>
        <source>The cover is printed at 300 pixels per inch. At its size on the page this photo has %1, and below %2 a photo looks soft or blocky on paper. A photo with more pixels prints sharper.</source>
        <translation>La couverture est imprimée à 300 pixels par pouce. À sa taille sur la page, cette photo en a %L1, et en dessous de %L2 une photo paraît floue ou pixelisée sur papier. Une photo avec plus de pixels s’imprime plus nettement.</translation>
    </message>
    <message>
        <source>The title runs past the page edge</source>
        <translation>Le titre dépasse le bord de la page</translation>
    </message>
    <message>
        <source>The subtitle runs past the page edge</source>
        <translation>Le sous-titre dépasse le bord de la page</translation>
    </message>
    <message>
        <source>The header runs past the page edge</source>
        <translation>L’en-tête dépasse le bord de la page</translation>
    </message>
    <message>
        <source>The body text runs past the page edge</source>
        <translation>Le texte dépasse le bord de la page</translation>
    </message>
    <message>
        <source>The preview shows what lies beyond the page in the grey margin, but every print and export cuts the cover at the page edge. Drag the text&apos;s block back onto the page, or shorten the text or choose a smaller font.</source>
        <translation>L’aperçu montre dans la marge grise ce qui dépasse de la page, mais toute impression et tout export coupent la couverture au bord de la page. Ramenez le bloc du texte sur la page, raccourcissez le texte ou choisissez une police plus petite.</translation>
    </message>
</context>
<context>
    <name>PreflightNotes</name>
    <message>
        <source>Preflight notes</source>
        <translation>Notes de contrôle avant impression</translation>
    </message>
</context>
<context>
    <name>QPosterScene</name>
    <message>
        <source>Open Photo</source>
        <translation>Ouvrir une photo</translation>
    </message>
    <message>
        <source>Paste Photo</source>
        <translation>Coller la photo</translation>
    </message>
    <message>
        <source>Remove Photo</source>
        <translation>Retirer la photo</translation>
    </message>
    <message>
        <source>Move Photo</source>
        <translation>Déplacer la photo</translation>
    </message>
    <message>
        <source>Move Title</source>
        <translation>Déplacer le titre</translation>
    </message>
    <message>
        <source>Move Header</source>
        <translation>Déplacer l’en-tête</translation>
    </message>
    <message>
        <source>Nudge Photo</source>
        <translation>Décaler la photo</translation>
    </message>
    <message>
        <source>Zoom Photo</source>
        <translation>Zoomer la photo</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Fit to Page</source>
        <translation>Ajuster à la page</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Rotation à droite</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Rotation à gauche</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Miroir horizontal</translation>
    </message>
    <message>
        <source>Fill Bleed</source>
        <translation>Remplir le fond perdu</translation>
    </message>
</context>
<context>
    <name>QPosterView</name>
    <message>
        <source>%L1% zoom, %L2 ppi</source>
        <translation>zoom %L1&#xa0;%, %L2&#xa0;ppp</translation>
    </message>
</context>
<context>
    <name>RecoveryOffer</name>
    <message>
        <source>“%1”</source>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the cover “%1”</source>
        <translation>la couverture «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>a cover</source>
        <translation>une couverture</translation>
    </message>
    <message>
        <source>, last kept on %1</source>
        <translation>, dont la dernière copie date du %1</translation>
    </message>
    <message>
        <source>Recover Cover</source>
        <translation>Récupérer la couverture</translation>
    </message>
    <message>
        <source>Quillbay ended without saving %1%2.

Recover it to go on where you left off, or discard it.</source>
        <translation>Quillbay s’est arrêté sans enregistrer %1%2.

Récupérez-la pour reprendre là où vous en étiez, ou abandonnez-la.</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Récupérer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Quillbay ended without saving %1%2, but what was kept cannot be recovered.

%3

Discard it, or keep it for later?</source>
        <translation>Quillbay s’est arrêté sans enregistrer %1%2, mais ce qui a été conservé ne peut pas être récupéré.

%3

L’abandonner, ou la garder pour plus tard&#xa0;?</translation>
    </message>
    <message>
        <source>Keep for Later</source>
        <translation>Garder pour plus tard</translation>
    </message>
    <message>
        <source>Covers not recovered</source>
        <translation>Couvertures non récupérées</translation>
    </message>
    <message>
        <source>Covers kept from an earlier session cannot be offered back.

%1</source>
        <translation>Les couvertures conservées d’une session précédente ne peuvent pas être proposées.

%1</translation>
    </message>
</context>
<context>
    <name>RecoveryRecord</name>
    <message>
        <source>Another Quillbay holds the record.</source>
        <translation>Un autre Quillbay détient la copie.</translation>
    </message>
    <message>
        <source>The record&apos;s lock file &quot;%1&quot; cannot be made.</source>
        <translation>Impossible de créer le fichier de verrou «&#xa0;%1&#xa0;» de la copie.</translation>
    </message>
    <message>
        <source>The record&apos;s note cannot be written: %1.</source>
        <translation>Impossible d’écrire la note de la copie&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Its note of what it holds cannot be read.</source>
        <translation>Sa note sur son contenu ne peut pas être lue.</translation>
    </message>
    <message>
        <source>Its note of what it holds is damaged.</source>
        <translation>Sa note sur son contenu est endommagée.</translation>
    </message>
    <message>
        <source>The cover kept in it was refused: %1</source>
        <translation>La couverture qui y est conservée a été refusée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The photo kept in it was refused: %1</source>
        <translation>La photo qui y est conservée a été refusée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The photo kept in it is missing.</source>
        <translation>La photo qui y est conservée manque.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made.</source>
        <translation>Impossible de créer le dossier «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>TextFieldHistory</name>
    <message>
        <source>Typing in Title</source>
        <translation>Saisie dans le titre</translation>
    </message>
    <message>
        <source>Typing in Subtitle</source>
        <translation>Saisie dans le sous-titre</translation>
    </message>
    <message>
        <source>Typing in Header</source>
        <translation>Saisie dans l’en-tête</translation>
    </message>
    <message>
        <source>Typing in Text</source>
        <translation>Saisie dans le texte</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Composes a magazine cover.</source>
        <translation>Compose une couverture de magazine.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>A cover to open, or an image for its photo.</source>
        <translation>Une couverture à ouvrir, ou une image pour sa photo.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[fichier]</translation>
    </message>
</context>
</TS>
