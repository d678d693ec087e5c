<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CheckWindow</name>
    <message>
        <source>Check my answer</source>
        <translation>Vérifier ma réponse</translation>
    </message>
    <message>
        <source>Your answer:</source>
        <translation>Ta réponse :</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Ta réponse</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Out of date: the last request in the main window was not solved. This checks your answer against the request before it.</source>
        <translation>Périmé : la dernière demande de la fenêtre principale n’a pas été résolue. Ta réponse est vérifiée avec la demande précédente.</translation>
    </message>
</context>
<context>
    <name>CoreTexts</name>
    <message>
        <source>Invalid data</source>
        <translation>Données non valides</translation>
    </message>
    <message>
        <source>Trigonometric equations</source>
        <translation>Équations trigonométriques</translation>
    </message>
    <message>
        <source>This equation has no solution!</source>
        <translation>Cette équation n’a pas de solution !</translation>
    </message>
    <message>
        <source>No solution</source>
        <translation>Aucune solution</translation>
    </message>
    <message>
        <source>Too many solutions to list</source>
        <translation>Trop de solutions pour les lister</translation>
    </message>
    <message>
        <source>Interval too far from 0</source>
        <translation>Intervalle trop loin de 0</translation>
    </message>
</context>
<context>
    <name>EquationDialog</name>
    <message>
        <source>Type equation</source>
        <translation>Saisir une équation</translation>
    </message>
    <message>
        <source>&amp;Equation:</source>
        <translation>É&amp;quation :</translation>
    </message>
    <message>
        <source>Equation</source>
        <translation>Équation</translation>
    </message>
</context>
<context>
    <name>GraphWindow</name>
    <message>
        <source>Solution graph</source>
        <translation>Graphique des solutions</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Étapes</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Copier l’image</translation>
    </message>
    <message>
        <source>Save image…</source>
        <translation>Enregistrer l’image…</translation>
    </message>
    <message>
        <source>Interval solutions</source>
        <translation>Solutions dans l’intervalle</translation>
    </message>
    <message>
        <source>Principal solution</source>
        <translation>Solution principale</translation>
    </message>
    <message>
        <source>Your values that do not solve it</source>
        <translation>Tes valeurs qui ne la résolvent pas</translation>
    </message>
    <message>
        <source>Solution graph chart</source>
        <translation>Diagramme du graphique des solutions</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>Unit circle</source>
        <translation>Cercle trigonométrique</translation>
    </message>
    <message>
        <source>Save image</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG image (*.svg)</source>
        <translation>Image PNG (*.png);;Image SVG (*.svg)</translation>
    </message>
    <message>
        <source>No equation yet</source>
        <translation>Pas encore d’équation</translation>
    </message>
    <message>
        <source>Press &quot;Solve&quot; in the main window to draw its equation.</source>
        <translation>Appuie sur « Résoudre » dans la fenêtre principale pour tracer son équation.</translation>
    </message>
    <message>
        <source>Out of date: the last request in the main window was not solved. This is the graph of the request before it.</source>
        <translation>Périmé : la dernière demande de la fenêtre principale n’a pas été résolue. Voici le graphique de la demande précédente.</translation>
    </message>
    <message>
        <source>This equation cannot be drawn: %1</source>
        <translation>Cette équation ne peut pas être tracée : %1</translation>
    </message>
    <message>
        <source>Principal solution %1</source>
        <translation>Solution principale %1</translation>
    </message>
    <message>
        <source>The image could not be written to %1.</source>
        <translation>L’image n’a pas pu être écrite dans %1.</translation>
    </message>
    <message>
        <source>Curve or unit circle</source>
        <translation>Courbe ou cercle trigonométrique</translation>
    </message>
</context>
<context>
    <name>TfHelp</name>
    <message>
        <source>&quot;Quelmar&quot; is a math program that solves equations of the form a·f(n·θ+k) = b for a given interval [θ₁ ; θ₂], with f being one of sin, cos, tan, cotan, sec, cosec.</source>
        <translation>« Quelmar » est un programme de mathématiques qui résout les équations de la forme a·f(n·θ+k) = b sur un intervalle donné [θ₁ ; θ₂], f étant l’une des fonctions sin, cos, tan, cotan, sec, cosec.</translation>
    </message>
    <message>
        <source>The usage of the application is simple: Choose the function by selecting one of the 6 radio buttons, fill in the values for a, b, n and k, and push the &quot;Solve&quot; button. The program will determine and display the principal solution and the interval solutions of the equation with 0, 1, 2, or 3 decimal digits, and in either degrees or radians, depending on your selections in the &quot;Options&quot; menu.</source>
        <translation>L’utilisation est simple : choisis la fonction avec l’un des 6 boutons radio, saisis les valeurs de a, b, n et k, puis appuie sur « Résoudre ». Le programme détermine et affiche la solution principale et les solutions dans l’intervalle avec 0, 1, 2 ou 3 décimales, en degrés ou en radians, selon les réglages du menu « Options ».</translation>
    </message>
    <message>
        <source>Important: As θ₁, θ₂, and k are angles, you&apos;ll have to express them as either degrees or radians, depending on your options settings.</source>
        <translation>Important : θ₁, θ₂ et k étant des angles, exprime-les en degrés ou en radians selon les réglages.</translation>
    </message>
    <message>
        <source>Enter in any field solves too. Each field reads a decimal number in your regional format, a fraction such as 1/2, or a form such as 2π/3, 11π/6, -√3/2 or 2√3/3 (whole numbers of up to 9 digits), also typed as pi/6 or sqrt3/2; k, θ₁ and θ₂ may end in ° in degrees. The tooltip of each field says what it reads.</source>
        <translation>Entrée dans un champ résout aussi. Chaque champ lit un nombre décimal au format de ta région, une fraction comme 1/2 ou une forme comme 2π/3, 11π/6, -√3/2 ou 2√3/3 (nombres entiers jusqu’à 9 chiffres), aussi tapée pi/6 ou sqrt3/2 ; en degrés, k, θ₁ et θ₂ peuvent finir par °. L’info-bulle de chaque champ dit ce qu’il lit.</translation>
    </message>
    <message>
        <source>Symbol support:</source>
        <translation>Symboles :</translation>
    </message>
    <message>
        <source>The application allows you to enter the symbols π and √ in the equation parameter edit fields by clicking the corresponding button. Please, note the following:</source>
        <translation>Tu peux saisir les symboles π et √ dans les champs des paramètres en cliquant sur le bouton correspondant. Note bien :</translation>
    </message>
    <message>
        <source>1. Before entering a symbol, you have to click into the edit field, where you want to insert it.</source>
        <translation>1. Avant d’insérer un symbole, clique dans le champ où tu veux l’insérer.</translation>
    </message>
    <message>
        <source>2. After you have inserted a symbol, push the right arrow key to unselect it and move the cursor.</source>
        <translation>2. Après l’insertion, appuie sur la flèche droite pour le désélectionner et déplacer le curseur.</translation>
    </message>
    <message>
        <source>More:</source>
        <translation>Plus :</translation>
    </message>
    <message>
        <source>File › Type equation… reads the whole equation as a book prints it, such as 2sin(3θ+30°) = 1, sets the function, the unit and a, b, n, k from it, and solves.</source>
        <translation>Fichier › Saisir une équation… lit l’équation entière comme un livre l’imprime, par exemple 2sin(3θ+30°) = 1, en reprend la fonction, l’unité et a, b, n, k, puis résout.</translation>
    </message>
    <message>
        <source>File › New worksheet… makes a sheet of exercises and its memo for a class, as PDF, LaTeX, Markdown or JSON lines.</source>
        <translation>Fichier › Nouvelle feuille d’exercices… crée une feuille d’exercices et son corrigé pour une classe, en PDF, LaTeX, Markdown ou lignes JSON.</translation>
    </message>
    <message>
        <source>View › Solution graph draws the curve, the line y = b and the solutions, with the general solution and the steps above; its Unit circle tab draws the equation on the unit circle. The wheel, + and - zoom, a drag or the arrow keys pan, 0 returns to the interval.</source>
        <translation>Affichage › Graphique des solutions trace la courbe, la droite y = b et les solutions, avec au-dessus la solution générale et les étapes ; son onglet Cercle trigonométrique montre l’équation sur le cercle. La molette, + et - zooment, un glisser ou les flèches déplacent, 0 revient à l’intervalle.</translation>
    </message>
    <message>
        <source>View › Exact values writes the results of an exact equation in exact form, such as π/6 ; 5π/6.</source>
        <translation>Affichage › Valeurs exactes écrit les résultats d’une équation exacte sous forme exacte, par exemple π/6 ; 5π/6.</translation>
    </message>
    <message>
        <source>View › Check my answer… judges an answer worked by hand: a general solution such as 30° + 360°k or 150° + 360°k, the solutions in the interval, or &quot;no solution&quot;, and says why.</source>
        <translation>Affichage › Vérifier ma réponse… juge une réponse calculée à la main : une solution générale comme 30° + 360°k or 150° + 360°k, les solutions dans l’intervalle ou « no solution », et dit pourquoi.</translation>
    </message>
    <message>
        <source>Mathematics:<byte value="xd"/>
Solving basic trigonometric equations.<byte value="xd"/>
<byte value="xd"/>
Version %1, October 2025, by the Quelmar developers.</source>
        <translation>Mathématiques :<byte value="xd"/>
Résoudre des équations trigonométriques de base.<byte value="xd"/>
<byte value="xd"/>
Version %1, octobre 2025, par les développeurs de Quelmar.</translation>
    </message>
    <message>
        <source>&quot;Quelmar&quot; Help</source>
        <translation>Aide de « Quelmar »</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte d’aide</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TfTrigo</name>
    <message>
        <source>RAD</source>
        <translation>RAD</translation>
    </message>
    <message>
        <source>DEG</source>
        <translation>DEG</translation>
    </message>
    <message>
        <source>Solution graph</source>
        <translation>Graphique des solutions</translation>
    </message>
    <message>
        <source>The solution graph cannot be shown: %1</source>
        <translation>Le graphique des solutions ne peut pas être affiché : %1</translation>
    </message>
    <message>
        <source>Solve an equation first, then type your answer here.</source>
        <translation>Résous d’abord une équation, puis tape ta réponse ici.</translation>
    </message>
    <message>
        <source>About &quot;Quelmar&quot;</source>
        <translation>À propos de « Quelmar »</translation>
    </message>
    <message>
        <source>Basic trigonometric equations</source>
        <translation>Équations trigonométriques de base</translation>
    </message>
    <message>
        <source>Basic trigonometric equations.</source>
        <translation>Équations trigonométriques de base.</translation>
    </message>
    <message>
        <source>Solving equations of the form a·f(n·θ+k) = b.</source>
        <translation>Résoudre les équations de la forme a·f(n·θ+k) = b.</translation>
    </message>
    <message>
        <source>Trigonometric function</source>
        <translation>Fonction trigonométrique</translation>
    </message>
    <message>
        <source> sin(x)</source>
        <translation> sin(x)</translation>
    </message>
    <message>
        <source> cos(x)</source>
        <translation> cos(x)</translation>
    </message>
    <message>
        <source> tan(x)</source>
        <translation> tan(x)</translation>
    </message>
    <message>
        <source> cotan(x)</source>
        <translation> cotan(x)</translation>
    </message>
    <message>
        <source> sec(x)</source>
        <translation> sec(x)</translation>
    </message>
    <message>
        <source> cosec(x)</source>
        <translation> cosec(x)</translation>
    </message>
    <message>
        <source>Equation parameters</source>
        <translation>Paramètres de l’équation</translation>
    </message>
    <message>
        <source>Solution interval [θ1; θ2]</source>
        <translation>Intervalle des solutions [θ1; θ2]</translation>
    </message>
    <message>
        <source>Solutions:</source>
        <translation>Solutions :</translation>
    </message>
    <message>
        <source>Principal solution</source>
        <translation>Solution principale</translation>
    </message>
    <message>
        <source>Interval solutions</source>
        <translation>Solutions dans l’intervalle</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Résoudre</translation>
    </message>
    <message>
        <source>Parameter a</source>
        <translation>Paramètre a</translation>
    </message>
    <message>
        <source>Parameter b</source>
        <translation>Paramètre b</translation>
    </message>
    <message>
        <source>Parameter n</source>
        <translation>Paramètre n</translation>
    </message>
    <message>
        <source>Parameter k</source>
        <translation>Paramètre k</translation>
    </message>
    <message>
        <source>Interval start θ₁</source>
        <translation>Début de l’intervalle θ₁</translation>
    </message>
    <message>
        <source>Interval end θ₂</source>
        <translation>Fin de l’intervalle θ₂</translation>
    </message>
    <message>
        <source>Insert π</source>
        <translation>Insérer π</translation>
    </message>
    <message>
        <source>Insert √</source>
        <translation>Insérer √</translation>
    </message>
    <message>
        <source>Function sin(x)</source>
        <translation>Fonction sin(x)</translation>
    </message>
    <message>
        <source>Function cos(x)</source>
        <translation>Fonction cos(x)</translation>
    </message>
    <message>
        <source>Function tan(x)</source>
        <translation>Fonction tan(x)</translation>
    </message>
    <message>
        <source>Function cotan(x)</source>
        <translation>Fonction cotan(x)</translation>
    </message>
    <message>
        <source>Function sec(x)</source>
        <translation>Fonction sec(x)</translation>
    </message>
    <message>
        <source>Function cosec(x)</source>
        <translation>Fonction cosec(x)</translation>
    </message>
    <message>
        <source>Angle unit</source>
        <translation>Unité d’angle</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New worksheet…</source>
        <translation>&amp;Nouvelle feuille d’exercices…</translation>
    </message>
    <message>
        <source>Type &amp;equation…</source>
        <translation>&amp;Saisir une équation…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Angles in &amp;radians</source>
        <translation>Angles en &amp;radians</translation>
    </message>
    <message>
        <source>Results &amp;precision</source>
        <translation>&amp;Précision des résultats</translation>
    </message>
    <message>
        <source>&amp;integer</source>
        <translation>&amp;entier</translation>
    </message>
    <message>
        <source>&amp;1 decimal digit</source>
        <translation>&amp;1 décimale</translation>
    </message>
    <message>
        <source>&amp;2 decimal digits</source>
        <translation>&amp;2 décimales</translation>
    </message>
    <message>
        <source>&amp;3 decimal digit</source>
        <translation>&amp;3 décimales</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Solution &amp;graph</source>
        <translation>&amp;Graphique des solutions</translation>
    </message>
    <message>
        <source>&amp;Exact values</source>
        <translation>Valeurs e&amp;xactes</translation>
    </message>
    <message>
        <source>&amp;Check my answer…</source>
        <translation>&amp;Vérifier ma réponse…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
</context>
<context>
    <name>UnitCircleView</name>
    <message>
        <source>Unit circle</source>
        <translation>Cercle trigonométrique</translation>
    </message>
    <message>
        <source>No unit circle for this request</source>
        <translation>Pas de cercle trigonométrique pour cette demande</translation>
    </message>
</context>
</TS>
