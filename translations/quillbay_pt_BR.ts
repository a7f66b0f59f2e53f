<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>Interrompido: %L1 de %L2 capas gravadas em %3.</translation>
    </message>
    <message>
        <source>%L1 of %L2 covers written to %3; %L4 rows failed.</source>
        <translation>%L1 de %L2 capas gravadas em %3; %L4 linhas falharam.</translation>
    </message>
    <message>
        <source>%L1 covers written to %2.</source>
        <translation>%L1 capas gravadas em %2.</translation>
    </message>
</context>
<context>
    <name>BatchCsv</name>
    <message>
        <source>Out of memory.</source>
        <translation>Memória insuficiente.</translation>
    </message>
    <message>
        <source>A quote is out of place: a field in quotes must be quoted whole, its own quotes doubled, and closed.</source>
        <translation>Há aspas fora do lugar: um campo entre aspas deve estar inteiro entre elas, com suas próprias aspas duplicadas, e ser fechado.</translation>
    </message>
    <message>
        <source>The table is too large to read.</source>
        <translation>A tabela é grande demais para ser lida.</translation>
    </message>
    <message>
        <source>The table is not UTF-8 text.</source>
        <translation>A tabela não é texto UTF-8.</translation>
    </message>
    <message>
        <source>The table is empty: its first line must name the columns.</source>
        <translation>A tabela está vazia: a primeira linha deve nomear as colunas.</translation>
    </message>
</context>
<context>
    <name>BatchPlanning</name>
    <message>
        <source>There is no such file.</source>
        <translation>Esse arquivo não existe.</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>É uma pasta.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Não é um arquivo comum.</translation>
    </message>
    <message>
        <source>It is larger than a table of covers can be (%L1 MB).</source>
        <translation>É maior do que uma tabela de capas pode ser (%L1 MB).</translation>
    </message>
    <message>
        <source>It cannot be read.</source>
        <translation>Não pode ser lido.</translation>
    </message>
    <message>
        <source>Unknown column &quot;%1&quot;; the columns are %2.</source>
        <translation>Coluna desconhecida “%1”; as colunas são %2.</translation>
    </message>
    <message>
        <source>The column &quot;%1&quot; is named twice.</source>
        <translation>A coluna “%1” aparece duas vezes.</translation>
    </message>
    <message>
        <source>There is no column &quot;output&quot; to name each cover&apos;s file.</source>
        <translation>Não há uma coluna “output” para nomear o arquivo de cada capa.</translation>
    </message>
    <message>
        <source>The row names no output file.</source>
        <translation>A linha não nomeia nenhum arquivo de saída.</translation>
    </message>
    <message>
        <source>The output &quot;%1&quot; is not inside the output folder.</source>
        <translation>A saída “%1” não está dentro da pasta de saída.</translation>
    </message>
    <message>
        <source>The output &quot;%1&quot; is a link.</source>
        <translation>A saída “%1” é um link.</translation>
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
        <translation>A pasta de saída %1 não pode ser criada.</translation>
    </message>
    <message>
        <source>The row has %L1 fields; the header names %L2.</source>
        <translation>A linha tem %L1 campos; o cabeçalho nomeia %L2.</translation>
    </message>
    <message>
        <source>Line %L1 writes &quot;%2&quot; already.</source>
        <translation>A linha %L1 já grava “%2”.</translation>
    </message>
    <message>
        <source>The output &quot;%1&quot; does not end in .png, .jpg or .pdf, and no --type was given.</source>
        <translation>A saída “%1” não termina em .png, .jpg ou .pdf, e --type não foi informado.</translation>
    </message>
</context>
<context>
    <name>BatchProgressLine</name>
    <message>
        <source>%L1 of %L2 covers</source>
        <translation>%L1 de %L2 capas</translation>
    </message>
    <message>
        <source>, %L1 a second, %2 left</source>
        <translation>, %L1 por segundo, faltam %2</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <source>The photo %1 cannot be used: %2</source>
        <translation>A foto %1 não pode ser usada: %2</translation>
    </message>
    <message>
        <source>%1 exists already; --overwrite replaces it.</source>
        <translation>%1 já existe; --overwrite o substitui.</translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>%1 não foi gravado: %2</translation>
    </message>
    <message>
        <source>The worker making this row stopped (status %1).</source>
        <translation>O processo que fazia esta linha parou (status %1).</translation>
    </message>
    <message>
        <source>No worker could be started for this row: %1</source>
        <translation>Nenhum processo pôde ser iniciado para esta linha: %1</translation>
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
        <translation>Cor do título</translation>
    </message>
    <message>
        <source>Title font</source>
        <translation>Fonte do título</translation>
    </message>
    <message>
        <source>Subtitle colour</source>
        <translation>Cor do subtítulo</translation>
    </message>
    <message>
        <source>Subtitle font</source>
        <translation>Fonte do subtítulo</translation>
    </message>
    <message>
        <source>Header colour</source>
        <translation>Cor do cabeçalho</translation>
    </message>
    <message>
        <source>Header font</source>
        <translation>Fonte do cabeçalho</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Cor do texto</translation>
    </message>
    <message>
        <source>Text font</source>
        <translation>Fonte do texto</translation>
    </message>
    <message>
        <source>Open a photo for the cover</source>
        <translation>Abrir uma foto para a capa</translation>
    </message>
    <message>
        <source>Save the cover as a one-page PDF file</source>
        <translation>Salvar a capa como arquivo PDF de uma página</translation>
    </message>
    <message>
        <source>Save the cover as a PNG or JPEG image at 300 ppi</source>
        <translation>Salvar a capa como imagem PNG ou JPEG a 300 ppi</translation>
    </message>
    <message>
        <source>Print the cover on a printer of your choice</source>
        <translation>Imprimir a capa na impressora de sua escolha</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Write the cover given as the file (a cover file or a PDF that Quillbay wrote) to OUT, without a window, and exit.</source>
        <translation>Gravar a capa dada como arquivo (um arquivo de capa ou um PDF gravado pelo Quillbay) em OUT, sem janela, e sair.</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>OUT</translation>
    </message>
    <message>
        <source>The type of output: png, jpeg, pdf, or pdf-print (a PDF with 3 mm of bleed). Without it the output&apos;s name tells: .png, .jpg, .jpeg or .pdf.</source>
        <translation>O tipo de saída: png, jpeg, pdf ou pdf-print (um PDF com 3 mm de sangria). Sem ele, o nome da saída decide: .png, .jpg, .jpeg ou .pdf.</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TYPE</translation>
    </message>
    <message>
        <source>Replace a text of the cover: ROLE is title, subtitle, header or text. May be given for each.</source>
        <translation>Substituir um texto da capa: ROLE é title, subtitle, header ou text. Pode ser dado para cada um.</translation>
    </message>
    <message>
        <source>ROLE=TEXT</source>
        <translation>ROLE=TEXT</translation>
    </message>
    <message>
        <source>Replace the photo, fitted to the page as the window fits an opened photo.</source>
        <translation>Substituir a foto, ajustada à página como a janela ajusta uma foto aberta.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Replace output files that exist already.</source>
        <translation>Substituir os arquivos de saída que já existem.</translation>
    </message>
    <message>
        <source>Make one cover for each row of the table ROWS (CSV, UTF-8, a header row naming the columns output, title, subtitle, header, text and photo; photos are found relative to the table).</source>
        <translation>Criar uma capa para cada linha da tabela ROWS (CSV, UTF-8, uma linha de cabeçalho com as colunas output, title, subtitle, header, text e photo; as fotos são procuradas em relação à tabela).</translation>
    </message>
    <message>
        <source>ROWS</source>
        <translation>ROWS</translation>
    </message>
    <message>
        <source>The cover that every row of --batch starts from.</source>
        <translation>A capa da qual parte cada linha de --batch.</translation>
    </message>
    <message>
        <source>COVER</source>
        <translation>COVER</translation>
    </message>
    <message>
        <source>The folder that --batch writes into; no row writes outside it.</source>
        <translation>A pasta em que --batch grava; nenhuma linha grava fora dela.</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>DIR</translation>
    </message>
    <message>
        <source>The number of processes that share the rows of --batch (default: one a core).</source>
        <translation>O número de processos que dividem as linhas de --batch (padrão: um por núcleo).</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>--export and --batch cannot be given together.</source>
        <translation>--export e --batch não podem ser dados juntos.</translation>
    </message>
    <message>
        <source>--%1 is given more than once.</source>
        <translation>--%1 foi dado mais de uma vez.</translation>
    </message>
    <message>
        <source>--%1 goes with --export.</source>
        <translation>--%1 vai com --export.</translation>
    </message>
    <message>
        <source>--%1 goes with --batch.</source>
        <translation>--%1 vai com --batch.</translation>
    </message>
    <message>
        <source>--%1 goes with --export or --batch.</source>
        <translation>--%1 vai com --export ou --batch.</translation>
    </message>
    <message>
        <source>Unknown type &quot;%1&quot;; the types are png, jpeg, pdf and pdf-print.</source>
        <translation>Tipo desconhecido “%1”; os tipos são png, jpeg, pdf e pdf-print.</translation>
    </message>
    <message>
        <source>--export needs the cover to write out.</source>
        <translation>--export precisa da capa a gravar.</translation>
    </message>
    <message>
        <source>Only one cover can be written out at a time; &quot;%1&quot; is one too many.</source>
        <translation>Só uma capa pode ser gravada por vez; “%1” está sobrando.</translation>
    </message>
    <message>
        <source>The type of &quot;%1&quot; is not told by its name; name it .png, .jpg or .pdf, or give --type.</source>
        <translation>O nome de “%1” não indica o tipo; use .png, .jpg ou .pdf, ou informe --type.</translation>
    </message>
    <message>
        <source>--set takes ROLE=TEXT, ROLE being title, subtitle, header or text, not &quot;%1&quot;.</source>
        <translation>--set espera ROLE=TEXT, sendo ROLE title, subtitle, header ou text, não “%1”.</translation>
    </message>
    <message>
        <source>--batch takes no file of its own; &quot;%1&quot; is one too many.</source>
        <translation>--batch não aceita arquivo próprio; “%1” está sobrando.</translation>
    </message>
    <message>
        <source>--batch needs --template and --out-dir.</source>
        <translation>--batch precisa de --template e --out-dir.</translation>
    </message>
    <message>
        <source>--jobs takes a number from 1 to %1, not &quot;%2&quot;.</source>
        <translation>--jobs espera um número de 1 a %1, não “%2”.</translation>
    </message>
    <message>
        <source>Only one file can be opened; &quot;%1&quot; is one too many.</source>
        <translation>Só um arquivo pode ser aberto; “%1” está sobrando.</translation>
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
        <translation>Status de saída:
  0  sucesso
  1  um erro de uso
  2  uma entrada é recusada (uma capa, uma foto, uma tabela ou um texto)
  3  uma saída não pode ser gravada
  4  algumas linhas de --batch falharam; as outras foram gravadas
  130  interrompido; nenhum arquivo fica gravado pela metade
</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot; for more information.</source>
        <translation>Tente “%1 --help” para mais informações.</translation>
    </message>
</context>
<context>
    <name>CoverExport</name>
    <message>
        <source>A folder of that name is in the way.</source>
        <translation>Já existe uma pasta com esse nome.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>A pasta não existe.</translation>
    </message>
    <message>
        <source>The name has no suffix, such as .png or .jpg, that names an image format.</source>
        <translation>O nome não tem uma extensão, como .png ou .jpg, que indique um formato de imagem.</translation>
    </message>
    <message>
        <source>Quillbay cannot write images of the type &quot;.%1&quot;; use .png or .jpg.</source>
        <translation>O Quillbay não consegue gravar imagens do tipo “.%1”; use .png ou .jpg.</translation>
    </message>
</context>
<context>
    <name>CoverFiles</name>
    <message>
        <source>It is not a Quillbay cover file.</source>
        <translation>Não é um arquivo de capa do Quillbay.</translation>
    </message>
    <message>
        <source>It is a ZIP archive, but not a Quillbay cover: it does not start with the cover&apos;s file type.</source>
        <translation>É um arquivo ZIP, mas não uma capa do Quillbay: ele não começa com o tipo de arquivo das capas.</translation>
    </message>
    <message>
        <source>It is a document of the type “%1”, not a Quillbay cover.</source>
        <translation>É um documento do tipo “%1”, não uma capa do Quillbay.</translation>
    </message>
    <message>
        <source>compression method %1</source>
        <translation>método de compressão %1</translation>
    </message>
    <message>
        <source>It is %1 MB, more than a cover file can be (at most %2 MB).</source>
        <translation>Ele tem %L1 MB, mais do que um arquivo de capa pode ter (no máximo %L2 MB).</translation>
    </message>
    <message>
        <source>The file is damaged or incomplete (%1).</source>
        <translation>O arquivo está danificado ou incompleto (%1).</translation>
    </message>
    <message>
        <source>The file is incomplete: its table of contents is missing.</source>
        <translation>O arquivo está incompleto: falta o seu índice.</translation>
    </message>
    <message>
        <source>Its entry “%1” declares %2 MB of packed data, more than the whole file of %3 MB: the file is damaged.</source>
        <translation>Sua entrada “%1” declara %L2 MB de dados compactados, mais do que o arquivo inteiro de %L3 MB: o arquivo está danificado.</translation>
    </message>
    <message>
        <source>its entries overlap its table of contents</source>
        <translation>suas entradas se sobrepõem ao índice</translation>
    </message>
    <message>
        <source>It holds two entries of the same name, which a cover never does.</source>
        <translation>Ele contém duas entradas com o mesmo nome, o que uma capa nunca tem.</translation>
    </message>
    <message>
        <source>Its %1 is encrypted, which a cover never is.</source>
        <translation>No arquivo, %1 está criptografada, o que nunca acontece numa capa.</translation>
    </message>
    <message>
        <source>Its %1 would unpack to %2 MB, more than a cover holds (at most %3 MB); it was not unpacked.</source>
        <translation>Descompactada, %1 teria %L2 MB, mais do que uma capa contém (no máximo %L3 MB); ela não foi descompactada.</translation>
    </message>
    <message>
        <source>Its %1 ends before its declared size: the file is incomplete.</source>
        <translation>No arquivo, %1 termina antes do tamanho declarado: o arquivo está incompleto.</translation>
    </message>
    <message>
        <source>Its %1 unpacks to more than its declared size; it was refused.</source>
        <translation>Descompactada, %1 ultrapassa o tamanho declarado; o arquivo foi recusado.</translation>
    </message>
    <message>
        <source>The photo&apos;s file of %1 MB is larger than a cover can hold (at most %2 MB).</source>
        <translation>O arquivo da foto, de %L1 MB, é maior do que uma capa comporta (no máximo %L2 MB).</translation>
    </message>
    <message>
        <source>It cannot be created: %1.</source>
        <translation>Não foi possível criá-lo: %1.</translation>
    </message>
    <message>
        <source>It could not be written: %1.</source>
        <translation>Não foi possível gravá-lo: %1.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>O arquivo está vazio.</translation>
    </message>
    <message>
        <source>It is the start of a Quillbay cover file, cut off after %1 bytes: the file is incomplete.</source>
        <translation>É o início de um arquivo de capa do Quillbay, cortado após %L1 bytes: o arquivo está incompleto.</translation>
    </message>
    <message>
        <source>It holds %1 entries; a cover holds at most %2.</source>
        <translation>Ele contém %L1 entradas; uma capa contém no máximo %L2.</translation>
    </message>
    <message>
        <source>It holds an entry named “%1”, a name that points outside its folder; a cover never has one.</source>
        <translation>Ele contém uma entrada chamada “%1”, um nome que aponta para fora da sua pasta; uma capa nunca tem isso.</translation>
    </message>
    <message>
        <source>Its entry “%1” is packed with %2, which no cover is written with; it was not unpacked.</source>
        <translation>Sua entrada “%1” está compactada com %2, que nenhuma capa usa; ela não foi descompactada.</translation>
    </message>
    <message>
        <source>its table of contents does not start with the file type</source>
        <translation>o índice não começa com o tipo de arquivo</translation>
    </message>
    <message>
        <source>It holds no description of a cover.</source>
        <translation>Ele não contém nenhuma descrição de capa.</translation>
    </message>
    <message>
        <source>description</source>
        <translation>a descrição</translation>
    </message>
    <message>
        <source>Its description names the entry “%1” as its photo, which holds no photo in any cover.</source>
        <translation>Sua descrição indica a entrada “%1” como a foto, mas essa entrada não contém foto em nenhuma capa.</translation>
    </message>
    <message>
        <source>photo</source>
        <translation>a foto</translation>
    </message>
    <message>
        <source>Its photo “%1” is missing from the file.</source>
        <translation>A foto “%1” está faltando no arquivo.</translation>
    </message>
    <message>
        <source>Its photo “%1” is empty: the entry holds no bytes.</source>
        <translation>A foto “%1” está vazia: a entrada não contém nenhum byte.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>O arquivo não existe.</translation>
    </message>
    <message>
        <source>It is a folder, not a cover file.</source>
        <translation>É uma pasta, não um arquivo de capa.</translation>
    </message>
    <message>
        <source>It is not a regular file but a device, a pipe or a socket.</source>
        <translation>Não é um arquivo comum, e sim um dispositivo, um pipe ou um socket.</translation>
    </message>
    <message>
        <source>It cannot be read.</source>
        <translation>Não é possível lê-lo.</translation>
    </message>
    <message>
        <source>the title</source>
        <translation>“Título”</translation>
    </message>
    <message>
        <source>the subtitle</source>
        <translation>“Subtítulo”</translation>
    </message>
    <message>
        <source>the header</source>
        <translation>“Cabeçalho”</translation>
    </message>
    <message>
        <source>the body text</source>
        <translation>“Texto”</translation>
    </message>
    <message>
        <source>Its description is damaged: %1 is not %2.</source>
        <translation>Sua descrição está danificada: %1 não é %2.</translation>
    </message>
    <message>
        <source>a group of values</source>
        <translation>um grupo de valores</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>um número</translation>
    </message>
    <message>
        <source>Its description is damaged: %1 is %2, not a whole number from %3 to %4.</source>
        <translation>Sua descrição está danificada: %1 é %2, e não um número inteiro de %L3 a %L4.</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>verdadeiro ou falso</translation>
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
        <translation>a cor de %1</translation>
    </message>
    <message>
        <source>the font of %1</source>
        <translation>a fonte de %1</translation>
    </message>
    <message>
        <source>Its description is damaged: the font size of %1 is %2 points.</source>
        <translation>Sua descrição está danificada: o tamanho da fonte de %1 é de %L2 pontos.</translation>
    </message>
    <message>
        <source>the font size of %1</source>
        <translation>o tamanho da fonte de %1</translation>
    </message>
    <message>
        <source>the font weight of %1</source>
        <translation>o peso da fonte de %1</translation>
    </message>
    <message>
        <source>the letter spacing of %1</source>
        <translation>o espaçamento entre letras (%1)</translation>
    </message>
    <message>
        <source>the word spacing of %1</source>
        <translation>o espaçamento entre palavras (%1)</translation>
    </message>
    <message>
        <source>The position of %1 (%2, %3) lies too far from the page; Quillbay takes positions of up to %4 units from it.</source>
        <translation>Posição (%L2; %L3) fora dos limites: %1 está longe demais da página; o Quillbay aceita posições de até %L4 unidades dela.</translation>
    </message>
    <message>
        <source>The font name of %1 is longer than any font&apos;s.</source>
        <translation>O nome da fonte de %1 é mais longo do que o de qualquer fonte.</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%L1 pontos</translation>
    </message>
    <message>
        <source>%1 pixels</source>
        <translation>%L1 pixels</translation>
    </message>
    <message>
        <source>The font of %1 is %2 large; Quillbay lays out fonts of up to %3.</source>
        <translation>A fonte de %1 tem %2; o Quillbay diagrama fontes de até %3.</translation>
    </message>
    <message>
        <source>The spacing of the font of %1 is larger than Quillbay lays out (at most %2).</source>
        <translation>O espaçamento da fonte de %1 é maior do que o Quillbay diagrama (no máximo %L2).</translation>
    </message>
    <message>
        <source>%1 has %2 characters; a cover text may have at most %3.</source>
        <translation>%1 tem %L2 caracteres; um texto de capa pode ter no máximo %L3.</translation>
    </message>
    <message>
        <source>the title block</source>
        <translation>o bloco do título</translation>
    </message>
    <message>
        <source>the header block</source>
        <translation>o bloco do cabeçalho</translation>
    </message>
    <message>
        <source>the photo</source>
        <translation>a foto</translation>
    </message>
    <message>
        <source>The photo&apos;s scale of %1 is not one Quillbay can show (from %2 to %3).</source>
        <translation>A escala da foto, %L1, não é uma que o Quillbay consiga mostrar (de %L2 a %L3).</translation>
    </message>
    <message>
        <source>The photo&apos;s rotation of %1 degrees is not one Quillbay can show.</source>
        <translation>Uma rotação da foto de %L1 graus não é uma que o Quillbay consiga mostrar.</translation>
    </message>
    <message>
        <source>Its description is damaged (%1).</source>
        <translation>Sua descrição está danificada (%1).</translation>
    </message>
    <message>
        <source>Its description is damaged: it holds no cover.</source>
        <translation>Sua descrição está danificada: ela não contém nenhuma capa.</translation>
    </message>
    <message>
        <source>the format version</source>
        <translation>a versão do formato</translation>
    </message>
    <message>
        <source>Its format version “%1” is not one Quillbay knows.</source>
        <translation>O Quillbay não conhece a versão de formato “%1”.</translation>
    </message>
    <message>
        <source>It was saved in cover format %1 by a newer Quillbay; this Quillbay reads format %2.x and older. Update Quillbay to open it.</source>
        <translation>Ele foi salvo no formato de capa %1 por um Quillbay mais recente; este Quillbay lê o formato %2.x e anteriores. Atualize o Quillbay para abri-lo.</translation>
    </message>
    <message>
        <source>the list of texts</source>
        <translation>a lista de textos</translation>
    </message>
    <message>
        <source>the block positions</source>
        <translation>a lista de posições dos blocos</translation>
    </message>
    <message>
        <source>the position of the title block</source>
        <translation>a posição do bloco do título</translation>
    </message>
    <message>
        <source>the position of the header block</source>
        <translation>a posição do bloco do cabeçalho</translation>
    </message>
    <message>
        <source>the position of the photo</source>
        <translation>a posição da foto</translation>
    </message>
    <message>
        <source>the photo&apos;s scale</source>
        <translation>a escala da foto</translation>
    </message>
    <message>
        <source>the photo&apos;s rotation</source>
        <translation>a rotação da foto</translation>
    </message>
    <message>
        <source>the name of the photo</source>
        <translation>o nome da foto</translation>
    </message>
    <message>
        <source>its %1 is stored with two different sizes</source>
        <translation>%1 está armazenada com dois tamanhos diferentes</translation>
    </message>
    <message>
        <source>its %1 could not be found where the archive places it</source>
        <translation>%1 não está onde o arquivo a posiciona</translation>
    </message>
    <message>
        <source>the CRC of its %1 does not match</source>
        <translation>a soma de verificação (CRC) não confere para %1</translation>
    </message>
    <message>
        <source>the photo&apos;s zoom</source>
        <translation>o zoom da foto</translation>
    </message>
    <message>
        <source>the photo&apos;s turn</source>
        <translation>o giro da foto</translation>
    </message>
    <message>
        <source>The photo&apos;s turn of %1 degrees is not a quarter turn.</source>
        <translation>O giro da foto de %1 graus não é um quarto de volta.</translation>
    </message>
    <message>
        <source>whether the photo is mirrored</source>
        <translation>se a foto está espelhada</translation>
    </message>
    <message>
        <source>The photo&apos;s zoom of %1 is not one Quillbay can show (from 1 to %2 times the fit).</source>
        <translation>O zoom da foto de %1 não é um que o Quillbay possa mostrar (de 1 a %2 vezes o ajuste).</translation>
    </message>
    <message>
        <source>The photo&apos;s turn of %1 quarters is not one Quillbay can show.</source>
        <translation>O giro da foto de %1 quartos não é um que o Quillbay possa mostrar.</translation>
    </message>
</context>
<context>
    <name>CoverKeeper</name>
    <message>
        <source>Quillbay keeps the cover as you work, to offer it back after a crash. Editing goes on as usual; it tries again with each change. Save the cover to keep it safe.</source>
        <translation>O Quillbay guarda uma cópia da capa enquanto você trabalha, para oferecê-la de volta após uma falha. Você pode continuar editando normalmente; ele tenta de novo a cada alteração. Salve a capa para mantê-la segura.</translation>
    </message>
    <message>
        <source>This cover is not being kept for recovery</source>
        <translation>Esta capa não está sendo guardada para recuperação</translation>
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
        <translation>cabeçalho</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>The %1 has %L2 characters; a cover holds at most %L3.</source>
        <translation>O campo “%1” tem %L2 caracteres; uma capa comporta no máximo %L3.</translation>
    </message>
    <message>
        <source>No type of output was chosen.</source>
        <translation>Nenhum tipo de saída foi escolhido.</translation>
    </message>
</context>
<context>
    <name>CoverPdfOutput</name>
    <message>
        <source>The page was not drawn.</source>
        <translation>A página não foi desenhada.</translation>
    </message>
    <message>
        <source>The photo was not drawn.</source>
        <translation>A foto não foi desenhada.</translation>
    </message>
    <message>
        <source>The PDF could not be put together: %1</source>
        <translation>Não foi possível montar o PDF: %1</translation>
    </message>
    <message>
        <source>The PDF could not be put together.</source>
        <translation>Não foi possível montar o PDF.</translation>
    </message>
</context>
<context>
    <name>CoverReading</name>
    <message>
        <source>Opening the cover</source>
        <translation>Abrindo a capa</translation>
    </message>
    <message>
        <source>Opening the cover &quot;%1&quot;...</source>
        <translation>Abrindo a capa “%1”…</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Note: %1 was changed after Quillbay wrote it; the cover inside is used as Quillbay saved it.</source>
        <translation>Observação: %1 foi alterado depois que o Quillbay o gravou; a capa contida é usada como o Quillbay a salvou.</translation>
    </message>
    <message>
        <source>Note: Quillbay did not write %1; the Quillbay cover it holds is used.</source>
        <translation>Observação: o Quillbay não gravou %1; a capa do Quillbay contida nele é usada.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 exists already; --overwrite replaces it.</source>
        <translation>%1 já existe; --overwrite o substitui.</translation>
    </message>
    <message>
        <source>%1 was not written: %2</source>
        <translation>%1 não foi gravado: %2</translation>
    </message>
</context>
<context>
    <name>FilesModule</name>
    <message>
        <source>It belongs to another version of Quillbay.</source>
        <translation>Ela pertence a outra versão do Quillbay.</translation>
    </message>
    <message>
        <source>Quillbay&apos;s file library &quot;%1&quot; could not be loaded. %2</source>
        <translation>Não foi possível carregar a biblioteca de arquivos “%1” do Quillbay. %2</translation>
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
        <translation>Cabeçalho:</translation>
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
        <translation>Adicionar imagem…</translation>
    </message>
    <message>
        <source>Save PDF...</source>
        <translation>Salvar PDF…</translation>
    </message>
    <message>
        <source>Save image...</source>
        <translation>Salvar imagem…</translation>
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
        <translation>Uma ferramenta simples para criar capas de revista.&lt;br&gt;
Arraste uma foto, escreva algumas palavras&lt;br&gt; e a capa está pronta!</translation>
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
        <translation>Prévia da capa</translation>
    </message>
    <message>
        <source>The cover as it prints. Drag the photo or a text block with the mouse; the arrow keys nudge the photo and Delete removes it.</source>
        <translation>A capa como será impressa. Arraste a foto ou um bloco de texto com o mouse; as setas movem a foto aos poucos e Delete a remove.</translation>
    </message>
    <message>
        <source>%1 Print...</source>
        <translation>%1 Imprimir…</translation>
    </message>
    <message>
        <source>%1 Add Picture...</source>
        <translation>%1 Adicionar imagem…</translation>
    </message>
    <message>
        <source>%1 Save PDF...</source>
        <translation>%1 Salvar PDF…</translation>
    </message>
    <message>
        <source>%1 Save image...</source>
        <translation>%1 Salvar imagem…</translation>
    </message>
    <message>
        <source>%1 Undo</source>
        <translation>%1 Desfazer</translation>
    </message>
    <message>
        <source>%1 Redo</source>
        <translation>%1 Refazer</translation>
    </message>
    <message>
        <source>%1 Open Cover...</source>
        <translation>%1 Abrir capa…</translation>
    </message>
    <message>
        <source>%1 Save Cover</source>
        <translation>%1 Salvar capa</translation>
    </message>
    <message>
        <source>%1 Save Cover As...</source>
        <translation>%1 Salvar capa como…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>%1 Paste Photo</source>
        <translation>%1 Colar foto</translation>
    </message>
    <message>
        <source>%1 Remove Photo</source>
        <translation>%1 Remover foto</translation>
    </message>
    <message>
        <source>Nudge Photo</source>
        <translation>Deslocar foto</translation>
    </message>
    <message>
        <source>Pasted image</source>
        <translation>Imagem colada</translation>
    </message>
    <message>
        <source>Quillbay covers (*.%1);;All Files (*.*)</source>
        <translation>Capas do Quillbay (*.%1);;Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>Quillbay covers (*.%1 *.pdf);;All Files (*.*)</source>
        <translation>Capas do Quillbay (*.%1 *.pdf);;Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Capa</translation>
    </message>
    <message>
        <source>Open Cover</source>
        <translation>Abrir capa</translation>
    </message>
    <message>
        <source>Cover opened from a changed PDF</source>
        <translation>Capa aberta de um PDF alterado</translation>
    </message>
    <message>
        <source>Cover not opened</source>
        <translation>Capa não aberta</translation>
    </message>
    <message>
        <source>The cover &quot;%1&quot; could not be opened.

%2</source>
        <translation>Não foi possível abrir a capa “%1”.

%2</translation>
    </message>
    <message>
        <source>Save Cover</source>
        <translation>Salvar capa</translation>
    </message>
    <message>
        <source>Cover not saved</source>
        <translation>Capa não salva</translation>
    </message>
    <message>
        <source>The cover could not be saved as &quot;%1&quot;.

%2</source>
        <translation>Não foi possível salvar a capa como “%1”.

%2</translation>
    </message>
    <message>
        <source>Do you want to save the changes to this cover?</source>
        <translation>Deseja salvar as alterações nesta capa?</translation>
    </message>
    <message>
        <source>Do you want to save the changes to &quot;%1&quot;?</source>
        <translation>Deseja salvar as alterações em “%1”?</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Alterações não salvas</translation>
    </message>
    <message>
        <source>Your changes are lost if you don&apos;t save them.</source>
        <translation>Suas alterações serão perdidas se você não as salvar.</translation>
    </message>
    <message>
        <source>Saving the cover</source>
        <translation>Salvando a capa</translation>
    </message>
    <message>
        <source>Saving &quot;%1&quot;...</source>
        <translation>Salvando “%1”…</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Salvar como PDF</translation>
    </message>
    <message>
        <source>Save to image</source>
        <translation>Salvar como imagem</translation>
    </message>
    <message>
        <source>PNG (*.png);;JPEG (*.jpeg *.jpg);;All files (*.*)</source>
        <translation>PNG (*.png);;JPEG (*.jpeg *.jpg);;Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>Title Color</source>
        <translation>Cor do título</translation>
    </message>
    <message>
        <source>Title Colour</source>
        <translation>Cor do título</translation>
    </message>
    <message>
        <source>Subtitle Color</source>
        <translation>Cor do subtítulo</translation>
    </message>
    <message>
        <source>Subtitle Colour</source>
        <translation>Cor do subtítulo</translation>
    </message>
    <message>
        <source>Header Color</source>
        <translation>Cor do cabeçalho</translation>
    </message>
    <message>
        <source>Header Colour</source>
        <translation>Cor do cabeçalho</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Cor do texto</translation>
    </message>
    <message>
        <source>Text Colour</source>
        <translation>Cor do texto</translation>
    </message>
    <message>
        <source>Title Font</source>
        <translation>Fonte do título</translation>
    </message>
    <message>
        <source>Subtitle Font</source>
        <translation>Fonte do subtítulo</translation>
    </message>
    <message>
        <source>Header Font</source>
        <translation>Fonte do cabeçalho</translation>
    </message>
    <message>
        <source>Text Font</source>
        <translation>Fonte do texto</translation>
    </message>
    <message>
        <source>Open Photo</source>
        <translation>Abrir foto</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.png *.tif *.tiff *.bmp);;All Files (*.*)</source>
        <translation>Imagens (*.jpg *.jpeg *.png *.tif *.tiff *.bmp);;Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>Photo not opened</source>
        <translation>Foto não aberta</translation>
    </message>
    <message>
        <source>The photo &quot;%1&quot; could not be opened.

%2

The cover keeps its current photo.</source>
        <translation>Não foi possível abrir a foto “%1”.

%2

A capa mantém a foto atual.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed after Quillbay wrote it. The cover inside has been opened as Quillbay saved it, without those changes.</source>
        <translation>“%1” foi alterado depois que o Quillbay o gravou. A capa contida nele foi aberta como o Quillbay a salvou, sem essas alterações.</translation>
    </message>
    <message>
        <source>Cover opened from another program&apos;s PDF</source>
        <translation>Capa aberta a partir do PDF de outro programa</translation>
    </message>
    <message>
        <source>Quillbay did not write &quot;%1&quot;, but the PDF holds a Quillbay cover. That cover has been opened; whatever else the PDF shows is not part of it.</source>
        <translation>O Quillbay não gravou “%1”, mas o PDF contém uma capa do Quillbay. Essa capa foi aberta; o restante que o PDF mostra não faz parte dela.</translation>
    </message>
    <message>
        <source>PDF for print, 3 mm bleed; prints, does not open again as a cover (*.pdf)</source>
        <translation>PDF para impressão, sangria de 3 mm; imprime, mas não abre de novo como capa (*.pdf)</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>left</source>
        <translation>esquerda</translation>
    </message>
    <message>
        <source>top</source>
        <translation>superior</translation>
    </message>
    <message>
        <source>right</source>
        <translation>direita</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>inferior</translation>
    </message>
    <message>
        <source>%1 Zoom In</source>
        <translation>%1 Ampliar</translation>
    </message>
    <message>
        <source>%1 Zoom Out</source>
        <translation>%1 Reduzir</translation>
    </message>
    <message>
        <source>%1 Fit to Page</source>
        <translation>%1 Ajustar à página</translation>
    </message>
    <message>
        <source>%1 Rotate Left</source>
        <translation>%1 Girar à esquerda</translation>
    </message>
    <message>
        <source>%1 Rotate Right</source>
        <translation>%1 Girar à direita</translation>
    </message>
    <message>
        <source>%1 Flip Horizontal</source>
        <translation>%1 Espelhar na horizontal</translation>
    </message>
    <message>
        <source>%1 Fill Bleed</source>
        <translation>%1 Preencher a sangria</translation>
    </message>
    <message>
        <source>Photo short of the bleed</source>
        <translation>A foto não alcança a sangria</translation>
    </message>
    <message>
        <source>The photo reaches the %1 edge of the page but not the 3 mm of bleed beyond it, so a strip of white may show there once the print is cut.</source>
        <translation>A foto alcança a borda da página (%1), mas não os 3 mm de sangria além dela, então uma faixa branca pode aparecer ali depois do corte.</translation>
    </message>
    <message>
        <source>Fill Bleed</source>
        <translation>Preencher a sangria</translation>
    </message>
    <message>
        <source>Save Anyway</source>
        <translation>Salvar mesmo assim</translation>
    </message>
</context>
<context>
    <name>PdfCover</name>
    <message>
        <source>Its cover is named, but no file is attached under that name.</source>
        <translation>A capa é indicada, mas não há arquivo anexado com esse nome.</translation>
    </message>
    <message>
        <source>Its list of attached files is nested more than %1 levels deep.</source>
        <translation>A lista de arquivos anexados está aninhada em mais de %L1 níveis.</translation>
    </message>
    <message>
        <source>It has more than %1 attached files; a PDF that Quillbay wrote has one.</source>
        <translation>Ele tem mais de %L1 arquivos anexados; um PDF gravado pelo Quillbay tem um.</translation>
    </message>
    <message>
        <source>It has more than %1 associated files; a PDF that Quillbay wrote has one.</source>
        <translation>Ele tem mais de %L1 arquivos associados; um PDF gravado pelo Quillbay tem um.</translation>
    </message>
    <message>
        <source>It holds no Quillbay cover: it is a PDF that Quillbay did not write, or one that lost its attached cover.</source>
        <translation>Ele não contém nenhuma capa do Quillbay: é um PDF que o Quillbay não gravou, ou um que perdeu a capa anexada.</translation>
    </message>
    <message>
        <source>It holds two different covers named “%1”; Quillbay cannot tell which one is the cover of this page.</source>
        <translation>Ele contém duas capas diferentes chamadas “%1”; o Quillbay não consegue saber qual é a capa desta página.</translation>
    </message>
    <message>
        <source>Its list of attached files and its list of associated files name different covers; Quillbay cannot tell which one is the cover of this page.</source>
        <translation>A lista de arquivos anexados e a lista de arquivos associados indicam capas diferentes; o Quillbay não consegue saber qual é a capa desta página.</translation>
    </message>
    <message>
        <source>Its cover is stored in a way that a PDF from Quillbay never uses; it was not unpacked.</source>
        <translation>A capa está armazenada de um jeito que um PDF do Quillbay nunca usa; ela não foi descompactada.</translation>
    </message>
    <message>
        <source>Its cover would unpack to more than a cover file can be (at most %1 MB); it was not unpacked.</source>
        <translation>Descompactada, a capa ultrapassaria o que um arquivo de capa pode ter (no máximo %L1 MB); ela não foi descompactada.</translation>
    </message>
    <message>
        <source>Its cover is damaged and cannot be unpacked.</source>
        <translation>A capa está danificada e não pode ser descompactada.</translation>
    </message>
    <message>
        <source>Its cover&apos;s photo is on its page, but the cover names the page&apos;s image in a way that a PDF from Quillbay never does.</source>
        <translation>A foto da capa está na página, mas a capa indica a imagem da página de um jeito que um PDF do Quillbay nunca usa.</translation>
    </message>
    <message>
        <source>The photo on its page is no longer the photo that its cover was saved with: the PDF was changed after Quillbay wrote it, and the cover cannot be opened with its photo.</source>
        <translation>A foto da página não é mais a foto com que a capa foi salva: o PDF foi alterado depois que o Quillbay o gravou, e a capa não pode ser aberta com a sua foto.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>O arquivo está vazio.</translation>
    </message>
    <message>
        <source>It is %1 MB, more than a PDF of a cover can be (at most %2 MB).</source>
        <translation>Ele tem %L1 MB, mais do que o PDF de uma capa pode ter (no máximo %L2 MB).</translation>
    </message>
    <message>
        <source>It is not a PDF file.</source>
        <translation>Não é um arquivo PDF.</translation>
    </message>
    <message>
        <source>It has more than %1 objects; a PDF that Quillbay wrote has a few dozen.</source>
        <translation>Ele tem mais de %L1 objetos; um PDF gravado pelo Quillbay tem algumas dezenas.</translation>
    </message>
    <message>
        <source>Its cover inside is not a cover Quillbay can open. %1</source>
        <translation>A capa contida nele não é uma capa que o Quillbay consiga abrir. %1</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>O arquivo não existe.</translation>
    </message>
    <message>
        <source>It is a folder, not a PDF file.</source>
        <translation>É uma pasta, não um arquivo PDF.</translation>
    </message>
    <message>
        <source>It is not a regular file but a device, a pipe or a socket.</source>
        <translation>Não é um arquivo comum, e sim um dispositivo, um pipe ou um socket.</translation>
    </message>
    <message>
        <source>It cannot be read.</source>
        <translation>Não é possível lê-lo.</translation>
    </message>
    <message>
        <source>Its cover is attached, but the attachment is damaged: the PDF does not hold it where it says it does, so it cannot be read.</source>
        <translation>A capa está anexada, mas o anexo está danificado: o PDF não o contém onde diz conter, por isso ele não pode ser lido.</translation>
    </message>
    <message>
        <source>It is encrypted: it is locked with a password, and Quillbay cannot open an encrypted PDF.</source>
        <translation>Ele está criptografado: está protegido por senha, e o Quillbay não consegue abrir um PDF criptografado.</translation>
    </message>
    <message>
        <source>It is cut short: the end of the PDF is missing, as when a download or a copy stops early. Quillbay cannot find the cover in it.</source>
        <translation>Ele está incompleto: falta o final do PDF, como quando um download ou uma cópia para antes da hora. O Quillbay não consegue encontrar a capa nele.</translation>
    </message>
    <message>
        <source>It is damaged: the PDF&apos;s inner structure is broken, so Quillbay cannot find its way to the cover in it.</source>
        <translation>Ele está danificado: a estrutura interna do PDF está quebrada, por isso o Quillbay não consegue chegar à capa dentro dele.</translation>
    </message>
    <message>
        <source>It is encrypted, and Quillbay cannot open an encrypted PDF; a PDF that Quillbay wrote never is.</source>
        <translation>Ele está criptografado, e o Quillbay não consegue abrir um PDF criptografado; um PDF gravado pelo Quillbay nunca está.</translation>
    </message>
    <message>
        <source>It is a PDF for print, which Quillbay writes without its cover: it prints, but does not open as a cover. Open the cover file or the PDF saved as &quot;PDF&quot; instead.</source>
        <translation>É um PDF para impressão, que o Quillbay grava sem a capa: ele imprime, mas não abre como capa. Abra o arquivo da capa ou o PDF salvo como “PDF”.</translation>
    </message>
</context>
<context>
    <name>PdfDescriptionText</name>
    <message>
        <source>Untitled cover</source>
        <translation>Capa sem título</translation>
    </message>
</context>
<context>
    <name>PhotoLoader</name>
    <message>
        <source>The file does not exist.</source>
        <translation>O arquivo não existe.</translation>
    </message>
    <message>
        <source>It is a folder, not an image file.</source>
        <translation>É uma pasta, não um arquivo de imagem.</translation>
    </message>
    <message>
        <source>It is not a regular file but a device, a pipe or a socket.</source>
        <translation>Não é um arquivo comum, e sim um dispositivo, um pipe ou um socket.</translation>
    </message>
    <message>
        <source>The file is larger than %1 GB, more than any photo Quillbay opens.</source>
        <translation>O arquivo tem mais de %L1 GB, mais do que qualquer foto que o Quillbay abre.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Não é possível ler o arquivo.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>O arquivo está vazio.</translation>
    </message>
    <message>
        <source>It is not an image in a format that Quillbay can read.</source>
        <translation>Não é uma imagem num formato que o Quillbay consiga ler.</translation>
    </message>
    <message>
        <source>Its %1 × %2 pixels are more than Quillbay can hold in memory (at most %3 megapixels).</source>
        <translation>Seus %L1 × %L2 pixels são mais do que o Quillbay consegue manter na memória (no máximo %L3 megapixels).</translation>
    </message>
    <message>
        <source>Its %1 × %2 pixels would take %3 MB of memory, from a file of %4 KB; a camera photo of that size comes in a much larger file. It was not decoded.</source>
        <translation>Seus %L1 × %L2 pixels ocupariam %L3 MB de memória, a partir de um arquivo de %L4 KB; uma foto de câmera desse tamanho vem num arquivo muito maior. Ela não foi decodificada.</translation>
    </message>
    <message>
        <source>The image data is incomplete: the file ends too early.</source>
        <translation>Os dados da imagem estão incompletos: o arquivo termina cedo demais.</translation>
    </message>
    <message>
        <source>The image data is damaged or incomplete (%1).</source>
        <translation>Os dados da imagem estão danificados ou incompletos (%1).</translation>
    </message>
    <message>
        <source>It is an icon file, not a photo; Quillbay does not open icons.</source>
        <translation>É um arquivo de ícone, não uma foto; o Quillbay não abre ícones.</translation>
    </message>
</context>
<context>
    <name>PhotoLoading</name>
    <message>
        <source>Opening the photo</source>
        <translation>Abrindo a foto</translation>
    </message>
    <message>
        <source>Opening the photo &quot;%1&quot;...</source>
        <translation>Abrindo a foto “%1”…</translation>
    </message>
</context>
<context>
    <name>PreflightChecks</name>
    <message>
        <source>Photo prints at %1 ppi and may look soft</source>
        <translation>A foto é impressa a %L1 ppi e pode ficar borrada</translation>
    </message>
    <message>
        <source>The cover is printed at 300 pixels per inch. At its size on the page this photo has %1, and below %2 a photo looks soft or blocky on paper. A photo with more pixels prints sharper.</source>
        <translation>A capa é impressa a 300 pixels por polegada. No tamanho em que está na página, esta foto tem %L1 pixels por polegada, e abaixo de %L2 uma foto fica borrada ou pixelada no papel. Uma foto com mais pixels sai mais nítida.</translation>
    </message>
    <message>
        <source>The title runs past the page edge</source>
        <translation>O título ultrapassa a borda da página</translation>
    </message>
    <message>
        <source>The subtitle runs past the page edge</source>
        <translation>O subtítulo ultrapassa a borda da página</translation>
    </message>
    <message>
        <source>The header runs past the page edge</source>
        <translation>O cabeçalho ultrapassa a borda da página</translation>
    </message>
    <message>
        <source>The body text runs past the page edge</source>
        <translation>O texto ultrapassa a borda da página</translation>
    </message>
    <message>
        <source>The preview shows what lies beyond the page in the grey margin, but every print and export cuts the cover at the page edge. Drag the text&apos;s block back onto the page, or shorten the text or choose a smaller font.</source>
        <translation>A prévia mostra na margem cinza o que fica fora da página, mas toda impressão e exportação corta a capa na borda da página. Arraste o bloco do texto de volta para a página, encurte o texto ou escolha uma fonte menor.</translation>
    </message>
</context>
<context>
    <name>PreflightNotes</name>
    <message>
        <source>Preflight notes</source>
        <translation>Avisos de pré-impressão</translation>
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
        <translation>Colar foto</translation>
    </message>
    <message>
        <source>Remove Photo</source>
        <translation>Remover foto</translation>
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
        <translation>Mover cabeçalho</translation>
    </message>
    <message>
        <source>Nudge Photo</source>
        <translation>Deslocar foto</translation>
    </message>
    <message>
        <source>Zoom Photo</source>
        <translation>Aplicar zoom na foto</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Fit to Page</source>
        <translation>Ajustar à página</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Girar à direita</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Girar à esquerda</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Espelhar na horizontal</translation>
    </message>
    <message>
        <source>Fill Bleed</source>
        <translation>Preencher a sangria</translation>
    </message>
</context>
<context>
    <name>QPosterView</name>
    <message>
        <source>%L1% zoom, %L2 ppi</source>
        <translation>zoom de %L1%, %L2 ppi</translation>
    </message>
</context>
<context>
    <name>RecoveryOffer</name>
    <message>
        <source>“%1”</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>the cover “%1”</source>
        <translation>a capa “%1”</translation>
    </message>
    <message>
        <source>a cover</source>
        <translation>uma capa</translation>
    </message>
    <message>
        <source>, last kept on %1</source>
        <translation>, com a última cópia de %1</translation>
    </message>
    <message>
        <source>Recover Cover</source>
        <translation>Recuperar capa</translation>
    </message>
    <message>
        <source>Quillbay ended without saving %1%2.

Recover it to go on where you left off, or discard it.</source>
        <translation>O Quillbay foi encerrado sem salvar %1%2.

Recupere-a para continuar de onde parou, ou descarte-a.</translation>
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
        <translation>O Quillbay foi encerrado sem salvar %1%2, mas o que foi guardado não pode ser recuperado.

%3

Descartar ou guardar para depois?</translation>
    </message>
    <message>
        <source>Keep for Later</source>
        <translation>Guardar para depois</translation>
    </message>
    <message>
        <source>Covers not recovered</source>
        <translation>Capas não recuperadas</translation>
    </message>
    <message>
        <source>Covers kept from an earlier session cannot be offered back.

%1</source>
        <translation>Não é possível oferecer as capas guardadas de uma sessão anterior.

%1</translation>
    </message>
</context>
<context>
    <name>RecoveryRecord</name>
    <message>
        <source>Another Quillbay holds the record.</source>
        <translation>Outro Quillbay está com a cópia.</translation>
    </message>
    <message>
        <source>The record&apos;s lock file &quot;%1&quot; cannot be made.</source>
        <translation>Não é possível criar o arquivo de bloqueio “%1” da cópia.</translation>
    </message>
    <message>
        <source>The record&apos;s note cannot be written: %1.</source>
        <translation>Não é possível gravar a nota da cópia: %1.</translation>
    </message>
    <message>
        <source>Its note of what it holds cannot be read.</source>
        <translation>A nota sobre o que ela contém não pode ser lida.</translation>
    </message>
    <message>
        <source>Its note of what it holds is damaged.</source>
        <translation>A nota sobre o que ela contém está danificada.</translation>
    </message>
    <message>
        <source>The cover kept in it was refused: %1</source>
        <translation>A capa guardada nela foi recusada: %1</translation>
    </message>
    <message>
        <source>The photo kept in it was refused: %1</source>
        <translation>A foto guardada nela foi recusada: %1</translation>
    </message>
    <message>
        <source>The photo kept in it is missing.</source>
        <translation>A foto guardada nela está faltando.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be made.</source>
        <translation>Não é possível criar a pasta “%1”.</translation>
    </message>
</context>
<context>
    <name>TextFieldHistory</name>
    <message>
        <source>Typing in Title</source>
        <translation>Digitação no título</translation>
    </message>
    <message>
        <source>Typing in Subtitle</source>
        <translation>Digitação no subtítulo</translation>
    </message>
    <message>
        <source>Typing in Header</source>
        <translation>Digitação no cabeçalho</translation>
    </message>
    <message>
        <source>Typing in Text</source>
        <translation>Digitação no texto</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Composes a magazine cover.</source>
        <translation>Monta uma capa de revista.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>arquivo</translation>
    </message>
    <message>
        <source>A cover to open, or an image for its photo.</source>
        <translation>Uma capa para abrir, ou uma imagem para a foto dela.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[arquivo]</translation>
    </message>
</context>
</TS>
