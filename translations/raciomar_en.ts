<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>CountdownLabel</name>
    <message>
        <source>Tempo restante: </source>
        <translation>Time left: </translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QuestionPanel</name>
    <message>
        <source>Questão %1</source>
        <translation>Question %1</translation>
    </message>
</context>
<context>
    <name>RaciomarApp</name>
    <message>
        <source>Erro inesperado.</source>
        <translation>Unexpected error.</translation>
    </message>
</context>
<context>
    <name>ResultFile</name>
    <message>
        <source>A pasta não existe.</source>
        <translation>The folder does not exist.</translation>
    </message>
    <message>
        <source>Já existe uma pasta com esse nome.</source>
        <translation>There is already a folder with that name.</translation>
    </message>
    <message>
        <source>O nome do arquivo é longo demais.</source>
        <translation>The file name is too long.</translation>
    </message>
    <message>
        <source>Não há permissão para gravar nessa pasta.</source>
        <translation>There is no permission to write in that folder.</translation>
    </message>
    <message>
        <source>O arquivo que já existe está protegido contra alterações.</source>
        <translation>The existing file is protected against changes.</translation>
    </message>
    <message>
        <source>O sistema não permitiu gravar o arquivo.</source>
        <translation>The system did not allow the file to be written.</translation>
    </message>
    <message>
        <source>Não há espaço livre no disco.</source>
        <translation>There is no free space on the disk.</translation>
    </message>
    <message>
        <source>O disco não aceitou os dados do arquivo.</source>
        <translation>The disk did not accept the file&apos;s data.</translation>
    </message>
</context>
<context>
    <name>ResultPage</name>
    <message>
        <source>Q.I. %1</source>
        <translation>IQ %1</translation>
    </message>
    <message>
        <source>Porcentagem
da População</source>
        <translation>Percent of the
Population</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Classification</translation>
    </message>
    <message>
        <source>Faixa de Q.I.</source>
        <translation>IQ Range</translation>
    </message>
</context>
<context>
    <name>ResultText</name>
    <message>
        <source>Raciomar — resultado do teste</source>
        <translation>Raciomar — test result</translation>
    </message>
    <message>
        <source>Este programa pode ser distribuído livremente. Se for publicá-lo em algum lugar, por favor, entre em contato com o desenvolvedor.</source>
        <translation>This program may be freely distributed. If you publish it anywhere, please get in touch with the developer.</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Idade:</source>
        <translation>Age:</translation>
    </message>
    <message>
        <source>Seu Q.I.:</source>
        <translation>Your IQ:</translation>
    </message>
    <message>
        <source>Classificação:</source>
        <translation>Classification:</translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Idade</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>dd/MM/yyyy, HH:mm</source>
        <comment>date format</comment>
        <translation>yyyy-MM-dd, HH:mm</translation>
    </message>
    <message>
        <source>Tempo usado</source>
        <translation>Time used</translation>
    </message>
    <message>
        <source>Seu Q.I.</source>
        <translation>Your IQ</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Classification</translation>
    </message>
    <message>
        <source>%1 (Q.I. %2)</source>
        <translation>%1 (IQ %2)</translation>
    </message>
</context>
<context>
    <name>Scoring</name>
    <message>
        <source>16 ou mais</source>
        <translation>16 or over</translation>
    </message>
    <message>
        <source>Muito Inferior</source>
        <translation>Very Low</translation>
    </message>
    <message>
        <source>Inferior</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Normal Inferior</source>
        <translation>Low Average</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Normal Superior</source>
        <translation>High Average</translation>
    </message>
    <message>
        <source>Superior</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Muito Superior</source>
        <translation>Very Superior</translation>
    </message>
    <message>
        <source>abaixo de %1</source>
        <translation>below %1</translation>
    </message>
    <message>
        <source>acima de %1</source>
        <translation>above %1</translation>
    </message>
    <message>
        <source>de %1 a %2</source>
        <translation>%1 to %2</translation>
    </message>
</context>
<context>
    <name>TLMDRadioButton</name>
    <message>
        <source>Alternativa %1</source>
        <translation>Option %1</translation>
    </message>
    <message>
        <source>Alternativa %1 de %2</source>
        <translation>Option %1 of %2</translation>
    </message>
</context>
<context>
    <name>TResultados</name>
    <message>
        <source>Resultados</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Curva da distribuição do Q.I. na população</source>
        <translation>Curve of the distribution of IQ in the population</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Idade:</source>
        <translation>Age:</translation>
    </message>
    <message>
        <source>Idade</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>Seu Q.I.:</source>
        <translation>Your IQ:</translation>
    </message>
    <message>
        <source>Porcentagem
da População</source>
        <translation>Percent of the
Population</translation>
    </message>
    <message>
        <source>Muito Inferior</source>
        <translation>Very Low</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Classification</translation>
    </message>
    <message>
        <source>Faixa de Q.I.</source>
        <translation>IQ Range</translation>
    </message>
    <message>
        <source>Inferior</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Normal Inferior</source>
        <translation>Low Average</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Normal Superior</source>
        <translation>High Average</translation>
    </message>
    <message>
        <source>Superior</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Muito Superior</source>
        <translation>Very Superior</translation>
    </message>
    <message>
        <source>Criado por</source>
        <translation>Created by</translation>
    </message>
    <message>
        <source>Envie um email com sua sugestão, crítica, elogio ou só pra falar mesmo!</source>
        <translation>Send an email with your suggestion, criticism, praise or just to say hello!</translation>
    </message>
    <message>
        <source>Mais testes, programas, etc.</source>
        <translation>More tests, programs, etc.</translation>
    </message>
    <message>
        <source>Página Pessoal</source>
        <translation>Home Page</translation>
    </message>
    <message>
        <source>Geomar: quebra-cabeças de geometria para exercitar a mente.</source>
        <translation>Geomar: geometry puzzles to exercise the mind.</translation>
    </message>
    <message>
        <source>Conheça o Geomar</source>
        <translation>Discover Geomar</translation>
    </message>
    <message>
        <source>Logimar: desafios de lógica para todas as idades.</source>
        <translation>Logimar: logic challenges for all ages.</translation>
    </message>
    <message>
        <source>Conheça o Logimar</source>
        <translation>Discover Logimar</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Este programa pode ser distribuído livremente. Se for publicá-lo em algum lugar, por favor, entre em contato com o desenvolvedor.</source>
        <translation>This program may be freely distributed. If you publish it anywhere, please get in touch with the developer.</translation>
    </message>
    <message>
        <source>Copia o resultado como texto, para colar em outro programa (Ctrl+C)</source>
        <translation>Copies the result as text, to paste into another program (Ctrl+C)</translation>
    </message>
    <message>
        <source>Copiar resultado</source>
        <translation>Copy result</translation>
    </message>
    <message>
        <source>Salva o resultado numa página em PDF (Ctrl+S)</source>
        <translation>Saves the result on a PDF page (Ctrl+S)</translation>
    </message>
    <message>
        <source>Salvar em PDF…</source>
        <translation>Save as PDF…</translation>
    </message>
    <message>
        <source>Imprime o resultado numa página (Ctrl+P)</source>
        <translation>Prints the result on one page (Ctrl+P)</translation>
    </message>
    <message>
        <source>Imprimir…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Nome: </source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>Idade: </source>
        <translation>Age: </translation>
    </message>
    <message>
        <source>Seu Q.I.: </source>
        <translation>Your IQ: </translation>
    </message>
    <message>
        <source>Resultado copiado</source>
        <translation>Result copied</translation>
    </message>
    <message>
        <source>Salvar em PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>Documentos PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>A impressora não aceitou o trabalho.</source>
        <translation>The printer did not accept the job.</translation>
    </message>
    <message>
        <source>Não foi possível salvar o resultado em
%1

%2</source>
        <translation>Could not save the result in
%1

%2</translation>
    </message>
    <message>
        <source>Não foi possível imprimir o resultado em
%1

%2</source>
        <translation>Could not print the result on
%1

%2</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>po, se empolgou!?</source>
        <translation>whoa, got carried away!?</translation>
    </message>
</context>
<context>
    <name>TTeste</name>
    <message>
        <source>Finaliza o teste e exibe o resultado</source>
        <translation>Finishes the test and shows the result</translation>
    </message>
    <message>
        <source>Finalizar o Teste</source>
        <translation>Finish the Test</translation>
    </message>
    <message>
        <source>Criado por</source>
        <translation>Created by</translation>
    </message>
    <message>
        <source>Clique aqui para
exibir novamente 
o cronômetro</source>
        <translation>Click here to
show the timer
again</translation>
    </message>
    <message>
        <source>Sai do programa</source>
        <translation>Exits the program</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Respondidas: 0 de 60</source>
        <translation>Answered: 0 of 60</translation>
    </message>
    <message>
        <source>Leva à próxima questão sem resposta (F3)</source>
        <translation>Goes to the next unanswered question (F3)</translation>
    </message>
    <message>
        <source>Próxima sem resposta</source>
        <translation>Next unanswered</translation>
    </message>
    <message>
        <source>Próxima sem
resposta</source>
        <translation>Next
unanswered</translation>
    </message>
    <message>
        <source>Clique aqui para ocultar o cronômetro.</source>
        <translation>Click here to hide the timer.</translation>
    </message>
    <message>
        <source>Tempo Restante:</source>
        <translation>Time Left:</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Bem Vindo</source>
        <translation>Welcome</translation>
    </message>
    <message>
        <source>Você terá 45 minutos para responder as questões e deve se organizar para não ser perturbado durante esse período.
Se você quiser, tenha a mão uma folha de rascunho, pode ajudá-lo a desenvolver um raciocínio.
Este teste medirá o seu Q.I., Quociente de Inteligência. Existem muitos fatores que podem afetar sua pontuação, como cansaço, doença ou distração. Além disso, existem muitas habilidades que não são medidas pelo Raciomar.
Antes de começar digite seu nome e idade abaixo:</source>
        <translation>You will have 45 minutes to answer the questions and should arrange not to be disturbed during that time.
If you like, keep a sheet of scrap paper at hand: it can help you work a problem out.
This test will measure your IQ, your Intelligence Quotient. Many things can affect your score, such as tiredness, illness or distraction. Besides, there are many abilities that Raciomar does not measure.
Before you start, type your name and age below:</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Idade:</source>
        <translation>Age:</translation>
    </message>
    <message>
        <source>Lembre-se que você só dispõe de 45 minutos, se não souber responder uma questão, pule pra outra, e deixe pra voltar a ela se sobrar tempo no final.
Você poderá clicar no cronômetro para ocultá-lo.</source>
        <translation>Remember that you only have 45 minutes: if you cannot answer a question, skip to another and come back to it if there is time left at the end.
You can click the timer to hide it.</translation>
    </message>
    <message>
        <source>Iniciar Teste</source>
        <translation>Start Test</translation>
    </message>
    <message>
        <source>16 ou mais</source>
        <translation>16 or over</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Idade</source>
        <translation>Age</translation>
    </message>
    <message>
        <source>Cronômetro</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Selecione uma idade antes de começar</source>
        <translation>Select an age before you start</translation>
    </message>
    <message>
        <source>Ainda há tempo para continuar, tem certeza que deseja finalizar o teste agora?</source>
        <translation>There is still time to go on. Are you sure you want to finish the test now?</translation>
    </message>
    <message>
        <source>Há 1 questão sem resposta.</source>
        <translation>There is 1 unanswered question.</translation>
    </message>
    <message>
        <source>Há %1 questões sem resposta.</source>
        <translation>There are %1 unanswered questions.</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Respondidas: %1 de %2</source>
        <translation>Answered: %1 of %2</translation>
    </message>
    <message>
        <source>Todas
respondidas</source>
        <translation>All
answered</translation>
    </message>
    <message>
        <source>Todas respondidas</source>
        <translation>All answered</translation>
    </message>
    <message>
        <source>Se você sair agora todas as suas respostas serão perdidas.<byte value="xd"/>Você tem certeza que deseja sair do teste agora?</source>
        <translation>If you exit now, all your answers will be lost.<byte value="xd"/>Are you sure you want to exit the test now?</translation>
    </message>
</context>
</TS>
