<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="fr_FR">
<context>
    <name>Dialogs</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Open the PDF</source>
        <translation>Ouvrir le PDF</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>PDF Document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Tolvane help</source>
        <translation>Aide de Tolvane</translation>
    </message>
    <message>
        <source>Nothing on this system opens %1. Open it by hand:
%2</source>
        <translation>Aucun programme de ce système n’ouvre %1. Ouvrez-le vous-même :
%2</translation>
    </message>
    <message>
        <source>Nothing on this system opens web pages. The address is:
%1</source>
        <translation>Aucun programme de ce système n’ouvre les pages web. L’adresse est :
%1</translation>
    </message>
</context>
<context>
    <name>PreviewPane</name>
    <message>
        <source>Cannot show %1:
%2</source>
        <translation>Impossible d’afficher %1 :
%2</translation>
    </message>
</context>
<context>
    <name>RunMessages</name>
    <message>
        <source>("%1" in the page settings takes it)</source>
        <translation>(« %1 » dans les réglages de page l’accepte)</translation>
    </message>
    <message>
        <source>Also take %1 pictures</source>
        <translation>Accepter aussi les images %1</translation>
    </message>
    <message>
        <source>1 picture was skipped:</source>
        <translation>1 image a été ignorée :</translation>
    </message>
    <message>
        <source>%1 pictures were skipped:</source>
        <translation>%1 images ont été ignorées :</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <source>Stop converting</source>
        <translation>Conversion arrêtée</translation>
    </message>
    <message>
        <source>Aborted!</source>
        <translation>Interrompu !</translation>
    </message>
    <message>
        <source>Congratulation! Converting Successed!</source>
        <translation>Terminé ! Le PDF a été créé.</translation>
    </message>
    <message>
        <source>(a grayscale picture: "Accept grayscale JPEGs" in the page settings takes it)</source>
        <translation>(une image en niveaux de gris : « Accepter les JPEG en niveaux de gris » dans les réglages de page l’accepte)</translation>
    </message>
    <message>
        <source>("Accept grayscale JPEGs" takes it)</source>
        <translation>(« Accepter les JPEG en niveaux de gris » l’accepte)</translation>
    </message>
    <message>
        <source>No files existing!</source>
        <translation>Aucun fichier utilisable !</translation>
    </message>
    <message>
        <source>and</source>
        <translation>et</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>Pictures to one PDF, a page each</source>
        <translation>Des images en un seul PDF, une page chacune</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Choose a folder, then add its pictures below</source>
        <translation>Choisissez un dossier, puis ajoutez ses images ci-dessous</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Quality(50~100)</source>
        <translation>Qualité (50–100)</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Tolvane on the web:</source>
        <translation>Tolvane sur le web :</translation>
    </message>
    <message>
        <source>Pages, in order</source>
        <translation>Pages, en ordre</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Aucune image</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Large icons</source>
        <translation>Grandes icônes</translation>
    </message>
    <message>
        <source>Small icons</source>
        <translation>Petites icônes</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Une erreur inconnue s’est produite.</translation>
    </message>
</context>
<context>
    <name>TConversionList</name>
    <message>
        <source>turned 90° to the left</source>
        <translation>tournée de 90° à gauche</translation>
    </message>
    <message>
        <source>turned %1° to the right</source>
        <translation>tournée de %1° à droite</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>List view</source>
        <translation>Vue en liste</translation>
    </message>
    <message>
        <source>Large icons view</source>
        <translation>Vue en grandes icônes</translation>
    </message>
    <message>
        <source>Small icons view</source>
        <translation>Vue en petites icônes</translation>
    </message>
    <message>
        <source>Details view</source>
        <translation>Vue détaillée</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>En cours…</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>JPEG files in the folder</source>
        <translation>Fichiers JPEG du dossier</translation>
    </message>
    <message>
        <source>jpg files under the folder</source>
        <translation>Fichiers JPEG de ce dossier</translation>
    </message>
    <message>
        <source>Files to convert</source>
        <translation>Fichiers à convertir</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>selected jpg files to convert to pdf </source>
        <translation>Fichiers JPEG choisis, à convertir en PDF</translation>
    </message>
    <message>
        <source>List header</source>
        <translation>En-tête de la liste</translation>
    </message>
    <message>
        <source>Number of pages</source>
        <translation>Nombre de pages</translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation>Trier par nom</translation>
    </message>
    <message>
        <source>Sort by folder</source>
        <translation>Trier par dossier</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move up selected jpg</source>
        <translation>Monter l’image choisie</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Move down selected jpg</source>
        <translation>Descendre l’image choisie</translation>
    </message>
    <message>
        <source>Preview frame</source>
        <translation>Cadre de l’aperçu</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Preview of selected jpg</source>
        <translation>Aperçu de l’image choisie</translation>
    </message>
    <message>
        <source>Why the picture is not shown</source>
        <translation>Pourquoi l’image n’est pas affichée</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add selected jpg</source>
        <translation>Ajouter les images choisies</translation>
    </message>
    <message>
        <source>Add all</source>
        <translation>Tout ajouter</translation>
    </message>
    <message>
        <source>Add all jpg files</source>
        <translation>Ajouter toutes les images du dossier</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Remove selected jpg</source>
        <translation>Retirer l’image choisie</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Tout retirer</translation>
    </message>
    <message>
        <source>Remove all jpg files</source>
        <translation>Retirer toutes les images de la liste</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Page d’accueil</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Page d’accueil</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Page settings</source>
        <translation>Réglages de page</translation>
    </message>
    <message>
        <source>Width up</source>
        <translation>Augmenter la largeur</translation>
    </message>
    <message>
        <source>Width down</source>
        <translation>Diminuer la largeur</translation>
    </message>
    <message>
        <source>Height up</source>
        <translation>Augmenter la hauteur</translation>
    </message>
    <message>
        <source>Height down</source>
        <translation>Diminuer la hauteur</translation>
    </message>
    <message>
        <source>Quality up</source>
        <translation>Augmenter la qualité</translation>
    </message>
    <message>
        <source>Quality down</source>
        <translation>Diminuer la qualité</translation>
    </message>
    <message>
        <source>Size mode</source>
        <translation>Mode de taille</translation>
    </message>
    <message>
        <source>Size mode: Same size or Original size</source>
        <translation>Mode de taille : même taille ou taille d’origine</translation>
    </message>
    <message>
        <source>Same size</source>
        <translation>Même taille</translation>
    </message>
    <message>
        <source>Original size</source>
        <translation>Taille d’origine</translation>
    </message>
    <message>
        <source>Size mode button frame</source>
        <translation>Cadre du bouton de mode</translation>
    </message>
    <message>
        <source>Open size modes</source>
        <translation>Ouvrir les modes de taille</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Button pictures</source>
        <translation>Images des boutons</translation>
    </message>
    <message>
        <source>Please add jpg files to the left blank first!</source>
        <translation>Ajoutez d’abord des images à la liste !</translation>
    </message>
    <message>
        <source>Tolvane</source>
        <translation>Tolvane</translation>
    </message>
    <message>
        <source>no pages</source>
        <translation>aucune page</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 page</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 pages</translation>
    </message>
    <message>
        <source>1 file is not a JPEG and was left out</source>
        <translation>Un fichier n’est pas un JPEG et a été laissé de côté</translation>
    </message>
    <message>
        <source>%1 files are not JPEGs and were left out</source>
        <translation>%1 fichiers ne sont pas des JPEG et ont été laissés de côté</translation>
    </message>
    <message>
        <source>Up in the field</source>
        <translation>Flèche haut dans le champ</translation>
    </message>
    <message>
        <source>Down in the field</source>
        <translation>Flèche bas dans le champ</translation>
    </message>
    <message>
        <source>Enter in the file list</source>
        <translation>Entrée dans la liste des fichiers</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>Ctrl+Up</source>
        <translation>Ctrl+Flèche haut</translation>
    </message>
    <message>
        <source>Ctrl+Down</source>
        <translation>Ctrl+Flèche bas</translation>
    </message>
    <message>
        <source>Ctrl+Enter</source>
        <translation>Ctrl+Entrée</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Une erreur inconnue s’est produite.</translation>
    </message>
    <message>
        <source>The user guide was not found beside the program.</source>
        <translation>Le guide d’utilisation est introuvable à côté du programme.</translation>
    </message>
    <message>
        <source>1 file is not a JPEG.</source>
        <translation>Un fichier n’est pas un JPEG.</translation>
    </message>
    <message>
        <source>%1 files are not JPEGs.</source>
        <translation>%1 fichiers ne sont pas des JPEG.</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>Tourner à gauche</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>Tourner à droite</translation>
    </message>
</context>
<context>
    <name>TSettingsDialog</name>
    <message>
        <source>Page settings</source>
        <translation>Réglages de page</translation>
    </message>
    <message>
        <source>Turn photos upright as the camera recorded</source>
        <translation>Redresser les photos comme l’appareil l’a noté</translation>
    </message>
    <message>
        <source>Turn photos upright</source>
        <translation>Redresser les photos</translation>
    </message>
    <message>
        <source>Reads the camera's orientation; in Original size the page turns, the picture's bytes stay unchanged</source>
        <translation>Lit l’orientation de l’appareil ; en taille d’origine, la page tourne et les octets de l’image restent inchangés</translation>
    </message>
    <message>
        <source>Accept grayscale JPEGs</source>
        <translation>Accepter les JPEG en niveaux de gris</translation>
    </message>
    <message>
        <source>In Original size, grayscale scans go in unchanged as gray pages</source>
        <translation>En taille d’origine, les numérisations en niveaux de gris entrent telles quelles en pages grises</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>Taille de page</translation>
    </message>
    <message>
        <source>Page size: the picture's own size, or a paper size the picture is fitted to</source>
        <translation>Taille de page : celle de l’image, ou un format de papier où l’image est ajustée</translation>
    </message>
    <message>
        <source>The picture's size</source>
        <translation>Taille de l’image</translation>
    </message>
    <message>
        <source>Page orientation</source>
        <translation>Orientation de la page</translation>
    </message>
    <message>
        <source>Page orientation on a paper size: as the picture is, portrait, or landscape</source>
        <translation>Orientation sur un format de papier : comme l’image, portrait ou paysage</translation>
    </message>
    <message>
        <source>As the picture</source>
        <translation>Comme l’image</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Marge</translation>
    </message>
    <message>
        <source>A bookmark for every page, named after its file</source>
        <translation>Un signet par page, au nom de son fichier</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Signets</translation>
    </message>
    <message>
        <source>Text recognition</source>
        <translation>Reconnaissance du texte</translation>
    </message>
    <message>
        <source>Text recognition: off, or the language whose words are laid invisibly over each page so the PDF can be searched</source>
        <translation>Reconnaissance du texte : désactivée, ou la langue dont les mots sont posés, invisibles, sur chaque page pour qu’on puisse chercher dans le PDF</translation>
    </message>
    <message>
        <source>What searchable text needs</source>
        <translation>Ce que le texte cherchable demande</translation>
    </message>
    <message>
        <source>Recognises the words on every page and lays them invisibly over the picture; more languages come with the tesseract-ocr-* packages</source>
        <translation>Reconnaît les mots de chaque page et les pose, invisibles, sur l’image ; d’autres langues viennent avec les paquets tesseract-ocr-*</translation>
    </message>
    <message>
        <source>Check the new PDF before it replaces anything</source>
        <translation>Vérifier le nouveau PDF avant qu’il remplace quoi que ce soit</translation>
    </message>
    <message>
        <source>Check the new PDF</source>
        <translation>Vérifier le nouveau PDF</translation>
    </message>
    <message>
        <source>Reads every picture back from the new PDF and compares it with its file</source>
        <translation>Relit chaque image du nouveau PDF et la compare à son fichier</translation>
    </message>
    <message>
        <source>Keep each picture's proportions</source>
        <translation>Garder les proportions de chaque image</translation>
    </message>
    <message>
        <source>In Same size, each picture is resampled to the largest size inside Width and Height that does not distort it, and centred on a page of that size with white around it</source>
        <translation>En même taille, chaque image est ramenée à la plus grande taille tenant dans la largeur et la hauteur sans la déformer, puis centrée sur une page de cette taille, entourée de blanc</translation>
    </message>
    <message>
        <source>Sort names as a file manager does</source>
        <translation>Trier les noms comme un gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>photo2 before photo10: the file list, Add all and the Name and Path sorts count the numbers in names</source>
        <translation>photo2 avant photo10 : la liste des fichiers, « Tout ajouter » et les tris par nom et par dossier comptent les nombres des noms</translation>
    </message>
    <message>
        <source>The file list shows them too; every page of a TIFF becomes a page, and lossy pictures are coded again as JPEG</source>
        <translation>La liste des fichiers les montre aussi ; chaque page d’un TIFF devient une page, et les images avec perte sont recodées en JPEG</translation>
    </message>
    <message>
        <source>Keep colour profiles</source>
        <translation>Garder les profils de couleur</translation>
    </message>
    <message>
        <source>Pictures in Adobe RGB, Display P3 and the like keep their true colours in every viewer</source>
        <translation>Les images en Adobe RGB, Display P3 et autres gardent leurs vraies couleurs dans chaque visionneuse</translation>
    </message>
    <message>
        <source>Leave out pictures that cannot be used, and list them</source>
        <translation>Laisser de côté les images inutilisables, et les lister</translation>
    </message>
    <message>
        <source>Leave out pictures that cannot be used</source>
        <translation>Laisser de côté les images inutilisables</translation>
    </message>
    <message>
        <source>Archival PDF</source>
        <translation>PDF d’archivage</translation>
    </message>
    <message>
        <source>Archival PDF: off, PDF/A-1b, or PDF/A-2b, the kinds archives and offices accept</source>
        <translation>PDF d’archivage : désactivé, PDF/A-1b ou PDF/A-2b, ceux qu’acceptent archives et administrations</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Adds the metadata and the colour profile archives ask for; under PDF/A-1b, pictures with transparency are laid on white and 16-bit pictures brought to 8 bits</source>
        <translation>Ajoute les métadonnées et le profil de couleur qu’exigent les archives ; en PDF/A-1b, les images transparentes sont posées sur du blanc et les images 16 bits ramenées à 8 bits</translation>
    </message>
    <message>
        <source>Also remember the size mode, the fields and the folders</source>
        <translation>Retenir aussi le mode de taille, les champs et les dossiers</translation>
    </message>
    <message>
        <source>Remember the window's settings</source>
        <translation>Retenir les réglages de la fenêtre</translation>
    </message>
    <message>
        <source>Groups of settings</source>
        <translation>Groupes de réglages</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Taille de page :</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Orientation :</translation>
    </message>
    <message>
        <source>Margin:</source>
        <translation>Marge :</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Searchable text:</source>
        <translation>Texte cherchable :</translation>
    </message>
    <message>
        <source>PDF file</source>
        <translation>Fichier PDF</translation>
    </message>
    <message>
        <source>Archival PDF (PDF/A-1b / PDF/A-2b):</source>
        <translation>PDF d’archivage (PDF/A-1b / PDF/A-2b) :</translation>
    </message>
    <message>
        <source>No text recognition language is installed. Install one to make searchable PDFs, for English the package tesseract-ocr-eng (others are tesseract-ocr-deu, tesseract-ocr-fra, ...); this list then shows it.</source>
        <translation>Aucune langue de reconnaissance du texte n’est installée. Installez-en une pour créer des PDF cherchables, pour le français le paquet tesseract-ocr-fra (d’autres sont tesseract-ocr-eng, tesseract-ocr-deu, …) ; cette liste l’affichera alors.</translation>
    </message>
</context>
<context>
    <name>TShellTreeView</name>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
</context>
<context>
    <name>TSizeFields</name>
    <message>
        <source>%1 must be a whole number from %2 to %3, not %4.</source>
        <translation>%1 doit être un nombre entier de %2 à %3, et non %4.</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
</context>
</TS>