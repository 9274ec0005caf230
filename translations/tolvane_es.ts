<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Dialogs</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open the PDF</source>
        <translation>Abrir el PDF</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Tolvane help</source>
        <translation>Ayuda de Tolvane</translation>
    </message>
    <message>
        <source>Nothing on this system opens %1. Open it by hand:
%2</source>
        <translation>Ningún programa de este sistema abre %1. Ábralo a mano:
%2</translation>
    </message>
    <message>
        <source>Nothing on this system opens web pages. The address is:
%1</source>
        <translation>Ningún programa de este sistema abre páginas web. La dirección es:
%1</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>&apos;%1&apos; ends early: part of its page will be grey</source>
        <translation>«%1» termina antes de tiempo: parte de su página quedará gris</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is damaged (%2): part of its page may look wrong</source>
        <translation>«%1» está dañado (%2): parte de su página puede verse mal</translation>
    </message>
    <message>
        <source>ends early: part of its page will be grey</source>
        <translation>termina antes de tiempo: parte de su página quedará gris</translation>
    </message>
    <message>
        <source>is damaged (%1): part of its page may look wrong</source>
        <translation>está dañado (%1): parte de su página puede verse mal</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was coded again as JPEG at quality %2</source>
        <translation>«%1» se ha vuelto a codificar como JPEG con calidad %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: its chain of pages leads back to a page already read after page %2; its pages end there</source>
        <translation>«%1»: la cadena de sus páginas vuelve a una página ya leída después de la página %2; sus páginas terminan ahí</translation>
    </message>
    <message>
        <source>no text layer for &apos;%1&apos;: %2</source>
        <translation>sin capa de texto para «%1»: %2</translation>
    </message>
    <message>
        <source>the colour profile of &apos;%1&apos; is of ICC version %2, which PDF/A-1b cannot hold; left out (PDF/A-2b keeps it)</source>
        <translation>el perfil de color de «%1» es de la versión ICC %2, que PDF/A-1b no admite; se ha omitido (PDF/A-2b lo conserva)</translation>
    </message>
    <message>
        <source>cannot tell which way &apos;%1&apos; stands: %2</source>
        <translation>no se puede saber en qué sentido está «%1»: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a file that can be read back; not verified</source>
        <translation>«%1» no es un archivo que se pueda releer; sin verificar</translation>
    </message>
    <message>
        <source>the document&apos;s %1: more than the 65,535 bytes a text of an archival PDF may hold; cut to its first %2 characters</source>
        <translation>%1 del documento: más de los 65.535 bytes que puede contener un texto de un PDF de archivo; cortado a sus primeros %2 caracteres</translation>
    </message>
    <message>
        <source>title</source>
        <translation>título</translation>
    </message>
    <message>
        <source>author</source>
        <translation>autor</translation>
    </message>
    <message>
        <source>subject</source>
        <translation>asunto</translation>
    </message>
    <message>
        <source>keywords</source>
        <translation>palabras clave</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2</source>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>a GIF</source>
        <translation>un GIF</translation>
    </message>
    <message>
        <source>a BMP</source>
        <translation>un BMP</translation>
    </message>
    <message>
        <source>a PDF</source>
        <translation>un PDF</translation>
    </message>
    <message>
        <source>a text file</source>
        <translation>un archivo de texto</translation>
    </message>
    <message>
        <source>a JPEG</source>
        <translation>un JPEG</translation>
    </message>
    <message>
        <source>a PNG</source>
        <translation>un PNG</translation>
    </message>
    <message>
        <source>a WebP picture</source>
        <translation>una imagen WebP</translation>
    </message>
    <message>
        <source>a HEIF/HEIC picture</source>
        <translation>una imagen HEIF/HEIC</translation>
    </message>
    <message>
        <source>an AVIF picture</source>
        <translation>una imagen AVIF</translation>
    </message>
    <message>
        <source>a TIFF</source>
        <translation>un TIFF</translation>
    </message>
    <message>
        <source>an empty file</source>
        <translation>un archivo vacío</translation>
    </message>
    <message>
        <source>an empty file name</source>
        <translation>un nombre de archivo vacío</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>locked by another program</source>
        <translation>bloqueado por otro programa</translation>
    </message>
    <message>
        <source>not a supported JPEG (baseline or progressive, with 3 or 4 colour components)</source>
        <translation>no es un JPEG admitido (baseline o progresivo, con 3 o 4 componentes de color)</translation>
    </message>
    <message>
        <source>not a supported JPEG (baseline or progressive, with 1, 3 or 4 colour components)</source>
        <translation>no es un JPEG admitido (baseline o progresivo, con 1, 3 o 4 componentes de color)</translation>
    </message>
    <message>
        <source>not a picture this program takes (it is %1)</source>
        <translation>no es una imagen que este programa admita (es %1)</translation>
    </message>
    <message>
        <source>not a picture this program takes</source>
        <translation>no es una imagen que este programa admita</translation>
    </message>
    <message>
        <source>not a JPEG file (it is %1)</source>
        <translation>no es un archivo JPEG (es %1)</translation>
    </message>
    <message>
        <source>not a JPEG file</source>
        <translation>no es un archivo JPEG</translation>
    </message>
    <message>
        <source>it has no pages</source>
        <translation>no tiene páginas</translation>
    </message>
    <message>
        <source>it has no pixels</source>
        <translation>no tiene píxeles</translation>
    </message>
    <message>
        <source>cannot be opened: %1</source>
        <translation>no se puede abrir: %1</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>no se puede abrir</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>detenido</translation>
    </message>
    <message>
        <source>a CMYK picture, and %1</source>
        <translation>una imagen CMYK, y %1</translation>
    </message>
    <message>
        <source>cannot turn the pages: %1</source>
        <translation>no se pueden girar las páginas: %1</translation>
    </message>
    <message>
        <source>at %1 dpi (its own) its page would be %2 x %3 pt, outside 1 pt to 200 in a side</source>
        <translation>a %1 ppp (su propia resolución), su página mediría %2 × %3 pt, fuera del intervalo de 1 pt a 200 in por lado</translation>
    </message>
    <message>
        <source>at %1 dpi its page would be %2 x %3 pt, outside 1 pt to 200 in a side</source>
        <translation>a %1 ppp, su página mediría %2 × %3 pt, fuera del intervalo de 1 pt a 200 in por lado</translation>
    </message>
    <message>
        <source>at %1 x %2 dpi (its own) its page would be %3 x %4 pt, outside 1 pt to 200 in a side</source>
        <translation>a %1 × %2 ppp (su propia resolución), su página mediría %3 × %4 pt, fuera del intervalo de 1 pt a 200 in por lado</translation>
    </message>
    <message>
        <source>at %1 x %2 dpi its page would be %3 x %4 pt, outside 1 pt to 200 in a side</source>
        <translation>a %1 × %2 ppp, su página mediría %3 × %4 pt, fuera del intervalo de 1 pt a 200 in por lado</translation>
    </message>
    <message>
        <source>it ends early</source>
        <translation>termina antes de tiempo</translation>
    </message>
    <message>
        <source>it is damaged (%1)</source>
        <translation>está dañado (%1)</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>dañado</translation>
    </message>
    <message>
        <source>the file ends early</source>
        <translation>el archivo termina antes de tiempo</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>el archivo no se puede leer</translation>
    </message>
    <message>
        <source>the picture has no pixels</source>
        <translation>la imagen no tiene píxeles</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>memoria insuficiente</translation>
    </message>
    <message>
        <source>not enough memory to decode the picture</source>
        <translation>no hay memoria suficiente para decodificar la imagen</translation>
    </message>
    <message>
        <source>not enough memory to decode a picture of %1 x %2 pixels</source>
        <translation>no hay memoria suficiente para decodificar una imagen de %1 × %2 píxeles</translation>
    </message>
    <message>
        <source>not enough memory to resize a picture of %1 x %2 pixels</source>
        <translation>no hay memoria suficiente para redimensionar una imagen de %1 × %2 píxeles</translation>
    </message>
    <message>
        <source>a picture of %1 x %2 pixels is larger than the %3 megapixels a picture may have</source>
        <translation>una imagen de %1 × %2 píxeles supera los %3 megapíxeles que puede tener una imagen</translation>
    </message>
    <message>
        <source>its %1 x %2 pixels are too many to resample (the limit is 1 to %3)</source>
        <translation>sus %1 × %2 píxeles son demasiados para remuestrearlos (el límite es de 1 a %3)</translation>
    </message>
    <message>
        <source>its resized size would be %1 x %2 (the limit is 1 to %3)</source>
        <translation>redimensionada mediría %1 × %2 (el límite es de 1 a %3)</translation>
    </message>
    <message>
        <source>its copy would be %1 x %2 pixels, more than a JPEG holds (%3 a side)</source>
        <translation>su copia tendría %1 × %2 píxeles, más de lo que cabe en un JPEG (%3 por lado)</translation>
    </message>
    <message>
        <source>not a PNG that can be read: %1</source>
        <translation>no es un PNG legible: %1</translation>
    </message>
    <message>
        <source>its %1 chunk claims %2 bytes, more than a chunk besides the picture&apos;s rows may have</source>
        <translation>su bloque %1 declara %2 bytes, más de los que puede tener un bloque aparte de las filas de la imagen</translation>
    </message>
    <message>
        <source>not a HEIF picture that can be read: %1</source>
        <translation>no es una imagen HEIF legible: %1</translation>
    </message>
    <message>
        <source>a damaged HEIF picture</source>
        <translation>una imagen HEIF dañada</translation>
    </message>
    <message>
        <source>not a WebP picture that can be read</source>
        <translation>no es una imagen WebP legible</translation>
    </message>
    <message>
        <source>an animated WebP, which has no one picture to take</source>
        <translation>un WebP animado, que no tiene una sola imagen que tomar</translation>
    </message>
    <message>
        <source>a damaged WebP picture</source>
        <translation>una imagen WebP dañada</translation>
    </message>
    <message>
        <source>not a TIFF that can be read</source>
        <translation>no es un TIFF legible</translation>
    </message>
    <message>
        <source>page %1 is damaged: the file ends early</source>
        <translation>la página %1 está dañada: el archivo termina antes de tiempo</translation>
    </message>
    <message>
        <source>page %1 is damaged</source>
        <translation>la página %1 está dañada</translation>
    </message>
    <message>
        <source>page %1 has no picture data</source>
        <translation>la página %1 no tiene datos de imagen</translation>
    </message>
    <message>
        <source>page %1 has no colour map</source>
        <translation>la página %1 no tiene paleta de colores</translation>
    </message>
    <message>
        <source>page %1 is a TIFF page this program cannot read (%2)</source>
        <translation>la página %1 es una página TIFF que este programa no sabe leer (%2)</translation>
    </message>
    <message>
        <source>damaged after page %1</source>
        <translation>dañado después de la página %1</translation>
    </message>
    <message>
        <source>more than %1 scans</source>
        <translation>más de %1 pasadas</translation>
    </message>
    <message>
        <source>%1 pictures need %2: install the package %3</source>
        <translation>las imágenes %1 necesitan %2: instale el paquete %3</translation>
    </message>
    <message>
        <source>text recognition is not installed: install the package %1</source>
        <translation>El reconocimiento de texto no está instalado: instale el paquete %1</translation>
    </message>
    <message>
        <source>text recognition cannot be loaded (%1): install the package %2 again</source>
        <translation>No se puede cargar el reconocimiento de texto (%1): vuelva a instalar el paquete %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not Tolvane&apos;s text recognition module</source>
        <translation>«%1» no es el módulo de reconocimiento de texto de Tolvane</translation>
    </message>
    <message>
        <source>install the package %1</source>
        <translation>instale el paquete %1</translation>
    </message>
    <message>
        <source>no text recognition data for &apos;%1&apos;: %2</source>
        <translation>no hay datos de reconocimiento de texto para «%1»: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not in &apos;%2&apos;, where TESSDATA_PREFIX points: put it there, or unset TESSDATA_PREFIX</source>
        <translation>«%1» no está en «%2», adonde apunta TESSDATA_PREFIX: póngalo allí o elimine TESSDATA_PREFIX</translation>
    </message>
    <message>
        <source>cannot read Tesseract&apos;s data %1 in &apos;%2&apos;: damaged, or not made for this Tesseract (%3); install its package again, or put a good copy there</source>
        <translation>no se pueden leer los datos de Tesseract %1 en «%2»: dañados o no hechos para esta versión de Tesseract (%3); vuelva a instalar su paquete o ponga allí una copia buena</translation>
    </message>
    <message>
        <source>cannot read Tesseract&apos;s data %1 in &apos;%2&apos;: damaged, or not made for this Tesseract; install its package again, or put a good copy there</source>
        <translation>no se pueden leer los datos de Tesseract %1 en «%2»: dañados o no hechos para esta versión de Tesseract; vuelva a instalar su paquete o ponga allí una copia buena</translation>
    </message>
    <message>
        <source>an archival PDF needs the colour profile &apos;%1&apos;, which cannot be read: install the package %2</source>
        <translation>un PDF de archivo necesita el perfil de color «%1», que no se puede leer: instale el paquete %2</translation>
    </message>
    <message>
        <source>an archival PDF needs the colour profile &apos;%1&apos;, which is not one: install the package %2</source>
        <translation>un PDF de archivo necesita el perfil de color «%1», que no es un perfil: instale el paquete %2</translation>
    </message>
    <message>
        <source>no language given (such as eng, or eng+deu)</source>
        <translation>no se ha indicado ningún idioma (por ejemplo eng, o eng+deu)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a language name (such as eng, or eng+deu)</source>
        <translation>«%1» no es un nombre de idioma (por ejemplo eng, o eng+deu)</translation>
    </message>
    <message>
        <source>&apos;osd&apos; finds a page&apos;s orientation and script, it reads no text; name a language (such as eng, or eng+deu)</source>
        <translation>«osd» detecta la orientación y la escritura de una página, pero no lee texto; indique un idioma (por ejemplo eng, o eng+deu)</translation>
    </message>
    <message>
        <source>turning pages upright by their text needs Tesseract&apos;s orientation data: %1</source>
        <translation>enderezar las páginas según su texto necesita los datos de orientación de Tesseract: %1</translation>
    </message>
    <message>
        <source>a picture of %1 x %2 pixels is too large to read text in</source>
        <translation>una imagen de %1 × %2 píxeles es demasiado grande para reconocer texto en ella</translation>
    </message>
    <message>
        <source>the recogniser gave up</source>
        <translation>el reconocimiento se ha rendido</translation>
    </message>
    <message>
        <source>SOURCE_DATE_EPOCH is &apos;%1&apos;, not a whole number of seconds since 1970 (0 to %2)</source>
        <translation>SOURCE_DATE_EPOCH es «%1», no un número entero de segundos desde 1970 (0 a %2)</translation>
    </message>
    <message>
        <source>verified &apos;%1&apos;: %2 images (%3 MB) byte for byte, %4 cross-reference entries</source>
        <translation>«%1» verificado: %2 imágenes (%3 MB) byte a byte, %4 entradas de referencias cruzadas</translation>
    </message>
    <message>
        <source>verified &apos;%1&apos;: %2 images (%3 MB) byte for byte, %4 cross-reference entries, %5</source>
        <translation>«%1» verificado: %2 imágenes (%3 MB) byte a byte, %4 entradas de referencias cruzadas, %5</translation>
    </message>
    <message>
        <source>metadata</source>
        <translation>metadatos</translation>
    </message>
    <message>
        <source>output intent&apos;s colour profile</source>
        <translation>perfil de color de la intención de salida</translation>
    </message>
    <message>
        <source>verification failed: the image of page %1 differs from &apos;%2&apos; (the file changed during the run)</source>
        <translation>la verificación ha fallado: la imagen de la página %1 difiere de «%2» (el archivo cambió durante la conversión)</translation>
    </message>
    <message>
        <source>verification failed: the image of page %1 differs from &apos;%2&apos;</source>
        <translation>la verificación ha fallado: la imagen de la página %1 difiere de «%2»</translation>
    </message>
    <message>
        <source>verification failed: the %1 differs from what was written</source>
        <translation>la verificación ha fallado: %1 distinto de lo escrito</translation>
    </message>
    <message>
        <source>verification failed: &apos;%1&apos;: %2</source>
        <translation>la verificación ha fallado: «%1»: %2</translation>
    </message>
    <message>
        <source>cannot read it back</source>
        <translation>no se puede releer</translation>
    </message>
    <message>
        <source>no startxref</source>
        <translation>no hay startxref</translation>
    </message>
    <message>
        <source>startxref points past the end</source>
        <translation>startxref apunta más allá del final</translation>
    </message>
    <message>
        <source>no cross-reference table at %1</source>
        <translation>no hay tabla de referencias cruzadas en %1</translation>
    </message>
    <message>
        <source>a broken cross-reference table</source>
        <translation>una tabla de referencias cruzadas dañada</translation>
    </message>
    <message>
        <source>the cross-reference table is cut short</source>
        <translation>la tabla de referencias cruzadas está cortada</translation>
    </message>
    <message>
        <source>cross-reference entry %1 does not point at its object</source>
        <translation>la entrada de referencias cruzadas %1 no apunta a su objeto</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was changed by another program during the run; convert again</source>
        <translation>otro programa ha modificado «%1» durante la conversión; vuelva a convertir</translation>
    </message>
    <message>
        <source>&apos;%1&apos; became shorter while it was being copied</source>
        <translation>«%1» se ha acortado mientras se copiaba</translation>
    </message>
    <message>
        <source>the PDF has grown past the 9,999,999,999 bytes a PDF can address</source>
        <translation>el PDF ha superado los 9.999.999.999 bytes que puede direccionar un PDF</translation>
    </message>
    <message>
        <source>unknown error while writing &apos;%1&apos;</source>
        <translation>error desconocido al escribir «%1»</translation>
    </message>
    <message>
        <source>cannot copy &apos;%1&apos; into &apos;%2&apos;: %3</source>
        <translation>no se puede copiar «%1» en «%2»: %3</translation>
    </message>
    <message>
        <source>cannot write in the temp folder &apos;%1&apos;: %2</source>
        <translation>no se puede escribir en la carpeta temporal «%1»: %2</translation>
    </message>
    <message>
        <source>cannot read back a page in the temp folder &apos;%1&apos;: %2</source>
        <translation>no se puede volver a leer una página en la carpeta temporal «%1»: %2</translation>
    </message>
    <message>
        <source>cannot make a folder for this run in the temp folder &apos;%1&apos;: %2</source>
        <translation>no se puede crear una carpeta para esta conversión en la carpeta temporal «%1»: %2</translation>
    </message>
    <message>
        <source>cannot create temp folder &apos;%1&apos;: %2</source>
        <translation>no se puede crear la carpeta temporal «%1»: %2</translation>
    </message>
    <message>
        <source>cannot create &apos;%1&apos;: it is a link that another user made in a folder open to all; not followed</source>
        <translation>no se puede crear «%1»: es un enlace que otro usuario creó en una carpeta abierta a todos; no se sigue</translation>
    </message>
    <message>
        <source>cannot create &apos;%1&apos;: %2</source>
        <translation>no se puede crear «%1»: %2</translation>
    </message>
    <message>
        <source>cannot replace &apos;%1&apos;: %2</source>
        <translation>no se puede reemplazar «%1»: %2</translation>
    </message>
    <message>
        <source>cannot read the mask of &apos;%1&apos;</source>
        <translation>no se puede leer la máscara de «%1»</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>no se puede escribir «%1»: %2</translation>
    </message>
    <message>
        <source>cannot open &apos;%1&apos;: %2</source>
        <translation>no se puede abrir «%1»: %2</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;: %2</source>
        <translation>no se puede leer «%1»: %2</translation>
    </message>
    <message>
        <source>cannot open &apos;%1&apos;</source>
        <translation>no se puede abrir «%1»</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;</source>
        <translation>no se puede leer «%1»</translation>
    </message>
    <message>
        <source>this needs the packages %1, which are not installed: install them (apt install %2)</source>
        <translation>esto necesita los paquetes %1, que no están instalados: instálelos (apt install %2)</translation>
    </message>
    <message>
        <source>&quot;Same size&quot; brings %1 under 150 pixels an inch of their paper: their text may be hard to read</source>
        <translation>«Mismo tamaño» deja %1 por debajo de 150 píxeles por pulgada de su papel: su texto puede resultar difícil de leer</translation>
    </message>
    <message>
        <source>page %1</source>
        <translation>página %1</translation>
    </message>
    <message>
        <source>pages %1</source>
        <translation>páginas %1</translation>
    </message>
    <message>
        <source>kept in colour: %1</source>
        <translation>mantenidas en color: %1</translation>
    </message>
    <message>
        <source>scanned black and white: %1</source>
        <translation>escaneadas en blanco y negro: %1</translation>
    </message>
    <message>
        <source>scanned gray: %1</source>
        <translation>escaneadas en escala de grises: %1</translation>
    </message>
    <message>
        <source>kept gray, their print too faint or thin for black and white: %1</source>
        <translation>mantenidas en gris, su impresión demasiado pálida o fina para blanco y negro: %1</translation>
    </message>
    <message>
        <source>kept as they came, no larger than coded again: %1</source>
        <translation>mantenidas tal como llegaron, no más grandes que recodificadas: %1</translation>
    </message>
    <message>
        <source>straightened: %1</source>
        <translation>enderezadas: %1</translation>
    </message>
    <message>
        <source>turned upright by their text: %1</source>
        <translation>puestas al derecho según su texto: %1</translation>
    </message>
    <message>
        <source>left as they stand, their text gave no sure orientation: %1</source>
        <translation>dejadas como están, su texto no dio una orientación segura: %1</translation>
    </message>
    <message>
        <source>%1: the camera recorded them turned, which turning by the text does not follow; &quot;Turn photos upright as the camera recorded&quot; (--auto-rotate) does</source>
        <translation>%1: la cámara las registró giradas, lo que enderezar según el texto no sigue; «Enderezar las fotos como lo anotó la cámara» (--auto-rotate) sí lo hace</translation>
    </message>
    <message>
        <source>photos left alone by the scan setting, which is one from an earlier session (press OK in Page settings to apply it to photos too): %1</source>
        <translation>fotos sin tocar por el ajuste de escaneo, que es de una sesión anterior (pulse Aceptar en los ajustes de página para aplicarlo también a las fotos): %1</translation>
    </message>
    <message>
        <source>brought down to %1 dpi: %2</source>
        <translation>reducidas a %1 ppp: %2</translation>
    </message>
    <message>
        <source>kept above %1 dpi as they came (CMYK, or pictures of other formats): %2</source>
        <translation>dejadas por encima de %1 ppp tal como llegaron (CMYK, o imágenes de otros formatos): %2</translation>
    </message>
    <message>
        <source>at quality %1</source>
        <translation>con calidad %1</translation>
    </message>
    <message>
        <source>at quality %1 to %2</source>
        <translation>con calidad de %1 a %2</translation>
    </message>
    <message>
        <source>the PDF cannot be brought under %1 MB: its pages and the pictures that are not JPEG take %2 MB</source>
        <translation>el PDF no puede quedar por debajo de %1 MB: sus páginas y las imágenes que no son JPEG ocupan %2 MB</translation>
    </message>
    <message>
        <source>the PDF takes %1 MB, more than the %2 MB asked</source>
        <translation>el PDF ocupa %1 MB, más que los %2 MB pedidos</translation>
    </message>
    <message>
        <source>kept as they came, their pictures not decoded or coded again: %1</source>
        <translation>conservadas tal como llegaron, sin poder decodificar ni codificar de nuevo sus imágenes: %1</translation>
    </message>
    <message>
        <source>the PDF takes %1 MB of the %2 MB asked; pictures coded again %3: %4, %5 of them with fewer pixels; kept as they were: %6</source>
        <translation>el PDF ocupa %1 MB de los %2 MB pedidos; imágenes codificadas de nuevo %3: %4, %5 de ellas con menos píxeles; guardadas tal como llegaron: %6</translation>
    </message>
    <message>
        <source>not enough memory to read a file of %1 MB whole</source>
        <translation>no hay memoria suficiente para leer entero un archivo de %1 MB</translation>
    </message>
</context>
<context>
    <name>PageSettings</name>
    <message>
        <source>black and white</source>
        <translation>blanco y negro</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>escala de grises</translation>
    </message>
    <message>
        <source>each page decided</source>
        <translation>decidido por página</translation>
    </message>
    <message>
        <source>upright as the camera recorded</source>
        <translation>derechas como las registró la cámara</translation>
    </message>
    <message>
        <source>proportions kept</source>
        <translation>proporciones mantenidas</translation>
    </message>
    <message>
        <source>upright by their text</source>
        <translation>derechas según el texto</translation>
    </message>
    <message>
        <source>straightened</source>
        <translation>enderezadas</translation>
    </message>
    <message>
        <source>text: %1</source>
        <translation>texto: %1</translation>
    </message>
    <message>
        <source>every format</source>
        <translation>todos los formatos</translation>
    </message>
    <message>
        <source>gray JPEGs</source>
        <translation>JPEG en gris</translation>
    </message>
    <message>
        <source>colour profiles</source>
        <translation>perfiles de color</translation>
    </message>
    <message>
        <source>bookmarks</source>
        <translation>marcadores</translation>
    </message>
    <message>
        <source>unusable left out</source>
        <translation>inservibles omitidas</translation>
    </message>
    <message>
        <source>checked</source>
        <translation>comprobado</translation>
    </message>
    <message>
        <source>photos left alone</source>
        <translation>fotos sin tocar</translation>
    </message>
    <message>
        <source>at most %1 dpi</source>
        <translation>como mucho %1 ppp</translation>
    </message>
    <message>
        <source>under %1 MB</source>
        <translation>por debajo de %1 MB</translation>
    </message>
</context>
<context>
    <name>PreviewPane</name>
    <message>
        <source>Cannot show %1:
%2</source>
        <translation>No se puede mostrar %1:
%2</translation>
    </message>
</context>
<context>
    <name>RunMessages</name>
    <message>
        <source>(&quot;%1&quot; in the page settings takes it)</source>
        <translation>(«%1» en los ajustes de página lo acepta)</translation>
    </message>
    <message>
        <source>Also take %1 pictures</source>
        <translation>Aceptar también imágenes %1</translation>
    </message>
    <message>
        <source>1 picture was skipped:</source>
        <translation>Se omitió 1 imagen:</translation>
    </message>
    <message>
        <source>%1 pictures were skipped:</source>
        <translation>Se omitieron %1 imágenes:</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>Aborted!</source>
        <translation>¡Cancelado!</translation>
    </message>
    <message>
        <source>Congratulation! Converting Successed!</source>
        <translation>¡Listo! El PDF se ha creado.</translation>
    </message>
    <message>
        <source>(a grayscale picture: &quot;Accept grayscale JPEGs&quot; in the page settings takes it)</source>
        <translation>(una imagen en escala de grises: «Aceptar JPEG en escala de grises» en los ajustes de página la acepta)</translation>
    </message>
    <message>
        <source>(&quot;Accept grayscale JPEGs&quot; takes it)</source>
        <translation>(«Aceptar JPEG en escala de grises» la acepta)</translation>
    </message>
    <message>
        <source>No files existing!</source>
        <translation>¡No hay archivos utilizables!</translation>
    </message>
    <message>
        <source>and</source>
        <translation>y</translation>
    </message>
    <message>
        <source>The PDF takes %1, %2% less than its pictures (%3).</source>
        <translation>El PDF ocupa %1, un %2&#xa0;% menos que sus imágenes (%3).</translation>
    </message>
    <message>
        <source>Stop convertingì!</source>
        <translation>¡Conversión detenida!</translation>
    </message>
    <message>
        <source>Choose another folder for the PDF: the next save dialog opens in your documents.</source>
        <translation>Elija otra carpeta para el PDF: el próximo diálogo de guardar se abrirá en sus documentos.</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>Pictures to one PDF, a page each</source>
        <translation>Imágenes en un solo PDF, una página cada una</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Choose a folder, then add its pictures below</source>
        <translation>Elija una carpeta y añada sus imágenes abajo</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Quality(50~100)</source>
        <translation>Calidad (50–100)</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Tolvane on the web:</source>
        <translation>Tolvane en la web:</translation>
    </message>
    <message>
        <source>Pages, in order</source>
        <translation>Páginas, en orden</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Sin imagen</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guía</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Large icons</source>
        <translation>Miniaturas</translation>
    </message>
    <message>
        <source>Small icons</source>
        <translation>Iconos</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Se ha producido un error desconocido.</translation>
    </message>
</context>
<context>
    <name>TConversionList</name>
    <message>
        <source>turned 90° to the left</source>
        <translation>girada 90° a la izquierda</translation>
    </message>
    <message>
        <source>turned %1° to the right</source>
        <translation>girada %1° a la derecha</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Vista de lista</translation>
    </message>
    <message>
        <source>Large icons view</source>
        <translation>Vista de miniaturas</translation>
    </message>
    <message>
        <source>Small icons view</source>
        <translation>Vista de iconos</translation>
    </message>
    <message>
        <source>Details view</source>
        <translation>Vista de detalles</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>En curso…</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>JPEG files in the folder</source>
        <translation>Archivos JPEG de la carpeta</translation>
    </message>
    <message>
        <source>jpg files under the folder</source>
        <translation>Archivos JPEG de esta carpeta</translation>
    </message>
    <message>
        <source>Files to convert</source>
        <translation>Archivos para convertir</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>selected jpg files to convert to pdf </source>
        <translation>Archivos JPEG elegidos para convertir a PDF</translation>
    </message>
    <message>
        <source>List header</source>
        <translation>Encabezado de la lista</translation>
    </message>
    <message>
        <source>Number of pages</source>
        <translation>Número de páginas</translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation>Ordenar por nombre</translation>
    </message>
    <message>
        <source>Sort by folder</source>
        <translation>Ordenar por carpeta</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move up selected jpg</source>
        <translation>Subir la imagen elegida</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Move down selected jpg</source>
        <translation>Bajar la imagen elegida</translation>
    </message>
    <message>
        <source>Preview frame</source>
        <translation>Marco de la vista previa</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Preview of selected jpg</source>
        <translation>Vista previa de la imagen elegida</translation>
    </message>
    <message>
        <source>Why the picture is not shown</source>
        <translation>Por qué no se muestra la imagen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add selected jpg</source>
        <translation>Añadir las imágenes elegidas</translation>
    </message>
    <message>
        <source>Add all</source>
        <translation>Añadir todas</translation>
    </message>
    <message>
        <source>Add all jpg files</source>
        <translation>Añadir todas las imágenes de la carpeta</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove selected jpg</source>
        <translation>Quitar la imagen elegida</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Quitar todas</translation>
    </message>
    <message>
        <source>Remove all jpg files</source>
        <translation>Quitar todas las imágenes de la lista</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Página de inicio</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Página de inicio</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guía</translation>
    </message>
    <message>
        <source>Page settings</source>
        <translation>Ajustes de página</translation>
    </message>
    <message>
        <source>Width up</source>
        <translation>Aumentar el ancho</translation>
    </message>
    <message>
        <source>Width down</source>
        <translation>Reducir el ancho</translation>
    </message>
    <message>
        <source>Height up</source>
        <translation>Aumentar el alto</translation>
    </message>
    <message>
        <source>Height down</source>
        <translation>Reducir el alto</translation>
    </message>
    <message>
        <source>Quality up</source>
        <translation>Aumentar la calidad</translation>
    </message>
    <message>
        <source>Quality down</source>
        <translation>Reducir la calidad</translation>
    </message>
    <message>
        <source>Size mode</source>
        <translation>Modo de tamaño</translation>
    </message>
    <message>
        <source>Size mode: Same size or Original size</source>
        <translation>Modo de tamaño: mismo tamaño o tamaño original</translation>
    </message>
    <message>
        <source>Same size</source>
        <translation>Mismo tamaño</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>Tamaño original</translation>
    </message>
    <message>
        <source>Size mode button frame</source>
        <translation>Marco del botón de modo</translation>
    </message>
    <message>
        <source>Open size modes</source>
        <translation>Abrir los modos de tamaño</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Button pictures</source>
        <translation>Imágenes de los botones</translation>
    </message>
    <message>
        <source>Please add jpg files to the left blank first!</source>
        <translation>¡Primero añada imágenes a la lista!</translation>
    </message>
    <message>
        <source>Tolvane</source>
        <translation>Tolvane</translation>
    </message>
    <message>
        <source>no pages</source>
        <translation>ninguna página</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 página</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 páginas</translation>
    </message>
    <message>
        <source>1 file is not a JPEG and was left out</source>
        <translation>Un archivo no es JPEG y se dejó fuera</translation>
    </message>
    <message>
        <source>%1 files are not JPEGs and were left out</source>
        <translation>%1 archivos no son JPEG y se dejaron fuera</translation>
    </message>
    <message>
        <source>Up in the field</source>
        <translation>Flecha arriba en el campo</translation>
    </message>
    <message>
        <source>Down in the field</source>
        <translation>Flecha abajo en el campo</translation>
    </message>
    <message>
        <source>Enter in the file list</source>
        <translation>Intro en la lista de archivos</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supr</translation>
    </message>
    <message>
        <source>Ctrl+Up</source>
        <translation>Ctrl+Flecha arriba</translation>
    </message>
    <message>
        <source>Ctrl+Down</source>
        <translation>Ctrl+Flecha abajo</translation>
    </message>
    <message>
        <source>Ctrl+Enter</source>
        <translation>Ctrl+Intro</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Se ha producido un error desconocido.</translation>
    </message>
    <message>
        <source>The user guide was not found beside the program.</source>
        <translation>No se encontró la guía de uso junto al programa.</translation>
    </message>
    <message>
        <source>1 file is not a JPEG.</source>
        <translation>Un archivo no es JPEG.</translation>
    </message>
    <message>
        <source>%1 files are not JPEGs.</source>
        <translation>%1 archivos no son JPEG.</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>Turning pages upright %1</source>
        <translation>Enderezando páginas %1</translation>
    </message>
    <message>
        <source>Straightening pages %1</source>
        <translation>Alineando páginas %1</translation>
    </message>
    <message>
        <source>Reading text %1</source>
        <translation>Leyendo el texto %1</translation>
    </message>
    <message>
        <source>Checking the PDF</source>
        <translation>Comprobando el PDF</translation>
    </message>
    <message>
        <source>Making scans small %1</source>
        <translation>Reduciendo los escaneos %1</translation>
    </message>
    <message>
        <source>Page settings that are on</source>
        <translation>Ajustes de página activos</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Predeterminados</translation>
    </message>
</context>
<context>
    <name>TSettingsDialog</name>
    <message>
        <source>Page settings</source>
        <translation>Ajustes de página</translation>
    </message>
    <message>
        <source>Turn photos upright as the camera recorded</source>
        <translation>Enderezar las fotos como lo anotó la cámara</translation>
    </message>
    <message>
        <source>Turn photos upright</source>
        <translation>Enderezar las fotos</translation>
    </message>
    <message>
        <source>Reads the camera&apos;s orientation; in Original size the page turns, the picture&apos;s bytes stay unchanged</source>
        <translation>Lee la orientación de la cámara; en tamaño original gira la página y los bytes de la imagen no cambian</translation>
    </message>
    <message>
        <source>Accept grayscale JPEGs</source>
        <translation>Aceptar JPEG en escala de grises</translation>
    </message>
    <message>
        <source>In Original size, grayscale scans go in unchanged as gray pages</source>
        <translation>En tamaño original, los escaneos en gris entran sin cambios como páginas grises</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>Tamaño de página</translation>
    </message>
    <message>
        <source>Page size: the picture&apos;s own size, or a paper size the picture is fitted to</source>
        <translation>Tamaño de página: el de la imagen o un tamaño de papel al que se ajusta la imagen</translation>
    </message>
    <message>
        <source>The picture&apos;s size</source>
        <translation>Tamaño de la imagen</translation>
    </message>
    <message>
        <source>Page orientation</source>
        <translation>Orientación de la página</translation>
    </message>
    <message>
        <source>Page orientation on a paper size: as the picture is, portrait, or landscape</source>
        <translation>Orientación en un tamaño de papel: como la imagen, vertical u horizontal</translation>
    </message>
    <message>
        <source>As the picture</source>
        <translation>Como la imagen</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margen</translation>
    </message>
    <message>
        <source>A bookmark for every page, named after its file</source>
        <translation>Un marcador por página, con el nombre de su archivo</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Marcadores</translation>
    </message>
    <message>
        <source>Text recognition</source>
        <translation>Reconocimiento de texto</translation>
    </message>
    <message>
        <source>Text recognition: off, or the language whose words are laid invisibly over each page so the PDF can be searched</source>
        <translation>Reconocimiento de texto: desactivado, o el idioma cuyas palabras se colocan invisibles sobre cada página para poder buscar en el PDF</translation>
    </message>
    <message>
        <source>What searchable text needs</source>
        <translation>Lo que necesita el texto buscable</translation>
    </message>
    <message>
        <source>Recognises the words on every page and lays them invisibly over the picture; more languages come with the tesseract-ocr-* packages</source>
        <translation>Reconoce las palabras de cada página y las coloca invisibles sobre la imagen; los paquetes tesseract-ocr-* traen más idiomas</translation>
    </message>
    <message>
        <source>Check the new PDF before it replaces anything</source>
        <translation>Comprobar el PDF nuevo antes de que reemplace nada</translation>
    </message>
    <message>
        <source>Check the new PDF</source>
        <translation>Comprobar el PDF nuevo</translation>
    </message>
    <message>
        <source>Reads every picture back from the new PDF and compares it with its file</source>
        <translation>Vuelve a leer cada imagen del PDF nuevo y la compara con su archivo</translation>
    </message>
    <message>
        <source>Keep each picture&apos;s proportions</source>
        <translation>Mantener las proporciones de cada imagen</translation>
    </message>
    <message>
        <source>In Same size, each picture is resampled to the largest size inside Width and Height that does not distort it, and centred on a page of that size with white around it</source>
        <translation>En mismo tamaño, cada imagen se lleva al mayor tamaño dentro del ancho y el alto que no la deforme y se centra en una página de ese tamaño, con blanco alrededor</translation>
    </message>
    <message>
        <source>Sort names as a file manager does</source>
        <translation>Ordenar los nombres como un gestor de archivos</translation>
    </message>
    <message>
        <source>photo2 before photo10: the file list, Add all and the Name and Path sorts count the numbers in names</source>
        <translation>foto2 antes que foto10: la lista de archivos, «Añadir todas» y los órdenes por nombre y carpeta cuentan los números de los nombres</translation>
    </message>
    <message>
        <source>The file list shows them too; every page of a TIFF becomes a page, and lossy pictures are coded again as JPEG</source>
        <translation>La lista de archivos también las muestra; cada página de un TIFF se convierte en una página y las imágenes con pérdida se vuelven a codificar como JPEG</translation>
    </message>
    <message>
        <source>Keep colour profiles</source>
        <translation>Mantener los perfiles de color</translation>
    </message>
    <message>
        <source>Pictures in Adobe RGB, Display P3 and the like keep their true colours in every viewer</source>
        <translation>Las imágenes en Adobe RGB, Display P3 y similares mantienen sus colores reales en cualquier visor</translation>
    </message>
    <message>
        <source>Leave out pictures that cannot be used, and list them</source>
        <translation>Dejar fuera las imágenes inservibles y listarlas</translation>
    </message>
    <message>
        <source>Leave out pictures that cannot be used</source>
        <translation>Dejar fuera las imágenes inservibles</translation>
    </message>
    <message>
        <source>Archival PDF</source>
        <translation>PDF de archivo</translation>
    </message>
    <message>
        <source>Archival PDF: off, PDF/A-1b, or PDF/A-2b, the kinds archives and offices accept</source>
        <translation>PDF de archivo: desactivado, PDF/A-1b o PDF/A-2b, los que aceptan archivos y administraciones</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Adds the metadata and the colour profile archives ask for; under PDF/A-1b, pictures with transparency are laid on white and 16-bit pictures brought to 8 bits</source>
        <translation>Añade los metadatos y el perfil de color que piden los archivos; en PDF/A-1b, las imágenes con transparencia se ponen sobre blanco y las de 16 bits pasan a 8 bits</translation>
    </message>
    <message>
        <source>Also remember the size mode, the fields and the folders</source>
        <translation>Recordar también el modo de tamaño, los campos y las carpetas</translation>
    </message>
    <message>
        <source>Remember the window&apos;s settings</source>
        <translation>Recordar los ajustes de la ventana</translation>
    </message>
    <message>
        <source>Groups of settings</source>
        <translation>Grupos de ajustes</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Tamaño de página:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Orientación:</translation>
    </message>
    <message>
        <source>Margin:</source>
        <translation>Margen:</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Searchable text:</source>
        <translation>Texto buscable:</translation>
    </message>
    <message>
        <source>PDF file</source>
        <translation>Archivo PDF</translation>
    </message>
    <message>
        <source>Archival PDF (PDF/A-1b / PDF/A-2b):</source>
        <translation>PDF de archivo (PDF/A-1b / PDF/A-2b):</translation>
    </message>
    <message>
        <source>No text recognition language is installed. Install one to make searchable PDFs, for English the package tesseract-ocr-eng (others are tesseract-ocr-deu, tesseract-ocr-fra, ...); this list then shows it.</source>
        <translation>No hay ningún idioma de reconocimiento de texto instalado. Instale uno para crear PDF buscables, para el español el paquete tesseract-ocr-spa (otros son tesseract-ocr-eng, tesseract-ocr-deu, …); esta lista lo mostrará entonces.</translation>
    </message>
    <message>
        <source>Make scanned documents small</source>
        <translation>Reducir los documentos escaneados</translation>
    </message>
    <message>
        <source>Scanned documents: off, every page black and white, every page gray, or decided for each page</source>
        <translation>Documentos escaneados: desactivado, cada página en blanco y negro, cada página en escala de grises, o decidido para cada página</translation>
    </message>
    <message>
        <source>Black and white</source>
        <translation>Blanco y negro</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Escala de grises</translation>
    </message>
    <message>
        <source>Decide for each page</source>
        <translation>Decidir para cada página</translation>
    </message>
    <message>
        <source>Black and white pages take a twentieth of a colour scan; Decide for each page keeps photos in colour and makes text on paper black and white</source>
        <translation>Una página en blanco y negro ocupa la vigésima parte de un escaneo en color; «Decidir para cada página» mantiene las fotos en color y pasa el texto sobre papel a blanco y negro</translation>
    </message>
    <message>
        <source>Pages keep the size the Page tab gives them; searchable text is read from the full picture.</source>
        <translation>Las páginas conservan el tamaño que les da la pestaña «Página»; el texto buscable se lee de la imagen completa.</translation>
    </message>
    <message>
        <source>What small scans keep</source>
        <translation>Qué conservan los escaneos reducidos</translation>
    </message>
    <message>
        <source>Paper and text</source>
        <translation>Papel y texto</translation>
    </message>
    <message>
        <source>Make scanned documents small:</source>
        <translation>Reducir los documentos escaneados:</translation>
    </message>
    <message>
        <source>Turn pages upright by their text</source>
        <translation>Poner las páginas al derecho según su texto</translation>
    </message>
    <message>
        <source>Pages scanned sideways or upside down are turned so their text stands upright; the pictures&apos; bytes stay unchanged</source>
        <translation>Las páginas escaneadas de lado o del revés se giran para que su texto quede al derecho; los bytes de las imágenes no cambian</translation>
    </message>
    <message>
        <source>Straighten crooked pages</source>
        <translation>Enderezar las páginas torcidas</translation>
    </message>
    <message>
        <source>Pages fed or photographed at a slant are drawn straight on a page of their size; the pictures&apos; bytes stay unchanged</source>
        <translation>Las páginas escaneadas o fotografiadas torcidas se dibujan derechas en una página de su tamaño; los bytes de las imágenes no cambian</translation>
    </message>
    <message>
        <source>Bring pictures down to a density</source>
        <translation>Reducir las imágenes a una resolución</translation>
    </message>
    <message>
        <source>Pictures drawn at more dots an inch than this are resampled to it and coded again; off keeps every picture&apos;s pixels</source>
        <translation>Las imágenes dibujadas con más puntos por pulgada se reducen a esta resolución y se codifican de nuevo; Desactivado conserva los píxeles de cada imagen</translation>
    </message>
    <message>
        <source>150 dpi makes photos on a paper size small enough to send and sharp on screen; 300 dpi keeps them sharp in print</source>
        <translation>150 ppp deja las fotos en un tamaño de papel lo bastante pequeñas para enviarlas y nítidas en pantalla; 300 ppp las mantiene nítidas al imprimir</translation>
    </message>
    <message>
        <source>Bring pictures down to:</source>
        <translation>Reducir las imágenes a:</translation>
    </message>
    <message>
        <source>Keep the PDF under a size</source>
        <translation>Mantener el PDF por debajo de un tamaño</translation>
    </message>
    <message>
        <source>The PDF takes at most this many megabytes: photos that take more than their share are coded again; off keeps every picture as the other settings make it</source>
        <translation>El PDF ocupa como mucho estos megabytes: las fotos que ocupan más que su parte se codifican de nuevo; Desactivado deja cada imagen como la hacen los demás ajustes</translation>
    </message>
    <message>
        <source>Mail often stops at 10 or 25 MB; photos that fit their share go in unchanged</source>
        <translation>El correo suele detenerse en 10 o 25 MB; las fotos que caben en su parte quedan sin cambios</translation>
    </message>
    <message>
        <source>Keep the PDF under:</source>
        <translation>Mantener el PDF por debajo de:</translation>
    </message>
</context>
<context>
    <name>TShellTreeView</name>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
</context>
<context>
    <name>TSizeFields</name>
    <message>
        <source>%1 must be a whole number from %2 to %3, not %4.</source>
        <translation>%1 debe ser un número entero de %2 a %3, no %4.</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
</context>
</TS>
